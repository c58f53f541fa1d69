#pragma once
// What the result list shows: a person's profile entry by entry, and the code's bonus listing of
// all twelve signs.

#include "profile/ProfileValues.h"
#include "profile/ResultRows.h"

namespace tavrix::profile {

// Every entry of a profile, each value whole, as the list words it.
ResultEntries ProfileEntries(const ProfileValues& values);

// The reference data of all twelve signs, then the texts of every day of the month.
ResultEntries AllSignsEntries();

}  // namespace tavrix::profile
