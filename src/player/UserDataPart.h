#pragma once

/// One part of the player's data, for a file that needs no other: `UserData<PlayerGoods>().Gold`. It is the same object
/// that `UserData()` gives, reached without the whole of `UserDataSystem`. The headers of the parts in store/ include
/// this; the parts that may be asked for, `PlayerBuild` among them, are listed where it is defined.
template <class Part>
Part& UserData();
