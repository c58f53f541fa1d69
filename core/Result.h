#pragma once
// Why a step refuses to go on, and the one result type that carries either a value or that
// refusal. Pure and small, so the WebAssembly build (libc++ without std::expected) has it too.

#include <cassert>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tavrix::core {

// What went wrong, named for the fault and not for where it was found.
enum class RefusalKind : unsigned char {
    Incomplete,            // not ten digits (a blank inside included)
    BadCheckDigit,         // the tenth digit is not the one the first nine call for
    BadBirthDate,          // the month code or the day cannot be a birth date
    CommonYearFebruary29,  // 29 February (or later) of a common year
    NoSuchDate,            // the day lies beyond its month's end (31 April)
    NoDateSettings,        // the platform could not tell its short-date format
    BadInteger,            // a field that must be a whole number is not one
    CannotEncode,          // a character that Windows-1251 cannot hold
    CannotWrite,           // a file or stream that could not be written
    BadArgument,           // a command-line argument that is not understood
    DateOutsideSpan,       // a date outside the span the numbers can code, or no date at all
    EmptyRange,            // a range of dates whose first comes after its last
    UnknownRegion,         // a region that is not in the table
    UnknownSex,            // a sex that is neither a man's nor a woman's
    // Keep last: the number of kinds.
    Count
};

// A refusal and the message the user sees for it (empty where nothing is shown).
struct Refusal {
    Refusal(RefusalKind k) : kind(k) {}  // NOLINT: implicit, a refusal of that kind alone
    Refusal(RefusalKind k, std::string m, int c = 0) : kind(k), message(std::move(m)), code(c) {}

    RefusalKind kind;
    std::string message;
    int code = 0;  // the system's error number behind a CannotWrite, where there is one
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Either a value or the refusal that stands in its place.
template <class T>
class [[nodiscard]] Result {
  public:
    // Implicit, so a function returns its value or its refusal as it is.
    Result(T&& value) : state_(std::in_place_index<0>, std::move(value)) {}            // NOLINT
    Result(const T& value) : state_(std::in_place_index<0>, value) {}                  // NOLINT
    Result(Refusal&& refusal) : state_(std::in_place_index<1>, std::move(refusal)) {}  // NOLINT
    Result(const Refusal& refusal) : state_(std::in_place_index<1>, refusal) {}        // NOLINT
    // A refusal without a message, made in place: the bulk check refuses most of what it reads.
    Result(RefusalKind kind) : state_(std::in_place_index<1>, kind) {}  // NOLINT

    bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    // Preconditions: ok() for the value, !ok() for the refusal.
    const T& value() const& {
        assert(ok());
        return *std::get_if<0>(&state_);
    }
    T& value() & {
        assert(ok());
        return *std::get_if<0>(&state_);
    }
    T&& value() && {
        assert(ok());
        return std::move(*std::get_if<0>(&state_));
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }
    const Refusal& refusal() const {
        assert(!ok());
        return *std::get_if<1>(&state_);
    }
    // The kind of refusal, or nothing: lets a caller test for one kind in one step.
    bool Refused(RefusalKind kind) const noexcept { return !ok() && refusal().kind == kind; }

  private:
    std::variant<T, Refusal> state_;
};

}  // namespace tavrix::core
