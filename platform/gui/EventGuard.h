#pragma once

#include "platform/gui/Application.h"
#include "platform/rtl/Exceptions.h"

#include <utility>

// Qt is built without exception support here: nothing may unwind through its
// frames. Every bound handler runs inside this guard, which hands an escaped
// exception to the application object and returns to the event loop.
template <typename Body>
void RunGuarded(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
}

// A slot for connect() that calls form->handler(args...) inside the guard.
// The slot takes the handler's own parameters, so a handler with fewer
// parameters than the signal can still be bound (Qt drops the rest).
template <typename Form, typename... Args>
auto Guarded(Form* form, void (Form::*handler)(Args...))
{
    return [form, handler](Args... args) {
        RunGuarded([&] { (form->*handler)(args...); });
    };
}
