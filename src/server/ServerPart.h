#pragma once

/// One part of the client of the game server, for a file that sends the requests of one feature alone:
/// `Server<HeroRequests>().SendLevelHero(count)`. It is the same object that `WebNetworkManager::Instance()` gives,
/// reached without the whole of `WebNetworkManager`. The headers of the parts in requests/ include this; the parts
/// that may be asked for are listed where it is defined.
template <class Part>
Part& Server();
