/*
 * Looks a key up and writes its text to the label, repeating this on each refresh while the label
 * still shows what was last written.
 */
#include "engine/ui/KeyedText.h"

#include "engine/text/Label.h"
#include "engine/ui/TextSource.h"
#include "engine/ui/layout/LayoutElement.h"

void KeyedText::Configure(const LayoutElement& element) {
    key_ = element.String("text");
    if (!TextSource::Current().Find(key_)) element.Reject("text", "is not a text key");
    Write();
    TextSource::Current().Refreshed().Subscribe(this, [this] {
        if (GetComponent<Label>()->Text() == written_) Write();
    });
}

void KeyedText::Write() {
    // A key without a text empties the label.
    written_ = TextSource::Current().Find(key_).value_or("");
    GetComponent<Label>()->SetText(written_);
}
