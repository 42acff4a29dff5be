#pragma once
// The one boundary at which an error escaping an event handler is caught: every
// event a control reports runs its handler through Run_Handler.

#include <functional>

using TNotify_Handler = std::function<void()>;

// Runs Handler (if any); an Exception (or any std::exception) escaping it is
// shown in the error box and goes no further.
void Run_Handler(const TNotify_Handler& Handler);

// Runs Handler like Run_Handler, but shows an error escaping it only once the
// event being delivered now has been handled. For handlers that run in the
// middle of another control's input, such as the focus leaving a field on a
// press of a button: a box shown there would take the release from the button.
void Run_Handler_Showing_Error_Later(const TNotify_Handler& Handler);
