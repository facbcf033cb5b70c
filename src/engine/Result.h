/*
 * Carries either a value or an error in one variant, in which index 0 marks the value and index 1
 * the error.
 */
#pragma once

#include <utility>
#include <variant>

namespace vorn {

/// A value, or the reason why there is none.
template <class T, class E>
class [[nodiscard]] Result {
public:
    Result(T value) : m_content(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : m_content(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return m_content.index() == 0; }
    // Test the result as a bool first: std::get throws std::bad_variant_access if the other
    // alternative is held, and so does Error().
    T& operator*() { return std::get<0>(m_content); }
    const T& operator*() const { return std::get<0>(m_content); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const E& Error() const { return std::get<1>(m_content); }

private:
    std::variant<T, E> m_content;
};

} // namespace vorn
