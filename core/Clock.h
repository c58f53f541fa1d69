#pragma once
// Today's date and the current time, from one replaceable source.

#include <string>

#include "core/Date.h"

namespace tavrix::core {

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    Date Today() const { return Now().date; }
};

// The computer's local date and time.
class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

// A clock that stands still; for tests and for a date given on the command line.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(DateTime now) : now_(now) {}
    explicit FixedClock(Date today) : now_{today, 12, 0, 0} {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }

  private:
    DateTime now_;
};

}  // namespace tavrix::core
