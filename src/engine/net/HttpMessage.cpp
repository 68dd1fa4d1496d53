/*
 * Reply headers are looked up by lower-cased name, matching the keys HttpTransfer stores.
 */
#include "engine/net/HttpMessage.h"

#include "engine/core/Unicode.h"

std::string HttpResponse::Header(std::string_view name) const {
    const auto header = headers.find(Unicode::ToLower(name));
    return header == headers.end() ? "" : header->second;
}
