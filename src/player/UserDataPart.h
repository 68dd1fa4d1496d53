#pragma once

/// One part of the player's data, for a file that needs no other: `UserData<PlayerGoods>().Gold`. It is the same object
/// that `UserData()` gives, reached without the whole of `UserDataSystem`. Each part's header includes this; the parts
/// that exist are listed where it is defined.
template <class Part>
Part& UserData();
