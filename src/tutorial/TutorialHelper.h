#pragma once

namespace GorvaneHelpers::TutorialHelper {

/// Whether `sequence` is the last step of tutorial `index`.
bool IsLastOf(int index, int sequence);

}  // namespace GorvaneHelpers::TutorialHelper
