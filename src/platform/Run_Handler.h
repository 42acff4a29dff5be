#pragma once
// The one boundary at which an error escaping an event handler is caught: every
// event a control reports runs its handler through Run_Handler.

#include <functional>

using TNotify_Handler = std::function<void()>;

// Runs Handler (if any); an Exception (or any std::exception) escaping it is
// shown in the error box and goes no further.
void Run_Handler(const TNotify_Handler& Handler);
