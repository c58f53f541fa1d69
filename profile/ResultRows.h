#pragma once
// Result rows: each row is label + "|" + value; a row with an empty label continues the value
// above it.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::profile {

// A value of this many characters or more is broken over several rows.
inline constexpr std::size_t kRowCharacters = 67;

// The rows of the list, in order. They are kept end to end in one text, since a profile is a
// hundred rows built anew on every number and one buffer spares a hundred allocations.
class ResultRows {
  public:
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const ResultRows* rows, std::size_t i) : rows_(rows), i_(i) {}
        std::string_view operator*() const { return (*rows_)[i_]; }
        std::string_view operator[](difference_type n) const {
            return (*rows_)[static_cast<std::size_t>(static_cast<difference_type>(i_) + n)];
        }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) {
            auto t = *this;
            ++i_;
            return t;
        }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) {
            auto t = *this;
            --i_;
            return t;
        }
        const_iterator& operator+=(difference_type n) {
            i_ = static_cast<std::size_t>(static_cast<difference_type>(i_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.i_ == b.i_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.i_ <=> b.i_;
        }

      private:
        const ResultRows* rows_ = nullptr;
        std::size_t i_ = 0;
    };
    using value_type = std::string_view;
    using size_type = std::size_t;
    using iterator = const_iterator;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ResultRows() = default;
    ResultRows(std::initializer_list<std::string_view> rows) {
        for (auto row : rows) push_back(row);
    }

    // Appends one row as it is.
    void push_back(std::string_view row) { Append(row, {}, false); }
    // Appends label + "|" + value as one row.
    void Append(std::string_view label, std::string_view value) { Append(label, value, true); }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(start, ends_[i] - start);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    void clear() {
        text_.clear();
        ends_.clear();
    }
    void reserve(std::size_t rows, std::size_t characters) {
        ends_.reserve(rows);
        text_.reserve(characters);
    }
    friend bool operator==(const ResultRows& a, const ResultRows& b) {
        return a.ends_ == b.ends_ && a.text_ == b.text_;
    }

  private:
    void Append(std::string_view first, std::string_view value, bool bar) {
        text_.append(first);
        if (bar) text_.append(1, '|').append(value);
        ends_.push_back(text_.size());
    }
    std::string text_;
    std::vector<std::size_t> ends_;
};

// Appends the value under the label. A value of 67 characters or more is cut into pieces of at
// most 67 characters, each ending after the last blank it holds; the first piece carries the
// label, the others an empty one. A run of 67 characters without a blank is cut at 67.
void AddResultRow(ResultRows& rows, std::string_view label, std::string_view value);

// The label and the value of a row: the text before and after its first "|".
struct SplitRow {
    std::string_view label;
    std::string_view value;
};
SplitRow SplitResultRow(std::string_view row) noexcept;

}  // namespace tavrix::profile
