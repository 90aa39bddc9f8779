// A value or the reason it could not be had: what the codec hands back instead of throwing.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace wm::rt::amf {

struct Error {
    size_t offset = 0;   // byte of the input (decode) or of the output so far (encode)
    std::string reason;  // what was wrong there, in plain words

    std::string message() const;  // "AMF 3, byte 12: string reference 7 out of range"
};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

}  // namespace wm::rt::amf
