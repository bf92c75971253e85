#pragma once

// A golfer who has no handicap index yet. HandicapLog.Handicap holds -1000 for
// such a golfer in databases of every version, so the value cannot change.
constexpr double kNoIndex = -1000;
// The same value in whole tenths, as the index computations carry an index.
constexpr int kNoIndexTenths = -10000;
static_assert(kNoIndexTenths == static_cast<int>(kNoIndex * 10));
