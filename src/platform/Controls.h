#pragma once
// The stand-in for the component library on Qt 6 Widgets: the controls the
// window is built of, with the behaviour the editor relies on, one class to a
// file.
//
// Every event a control reports runs its handler through Run_Handler, the one
// boundary at which an escaping error is caught and shown in the error box.
// A write made by the program (Set_Text, Set_Position, Set_Min, Set_Max) runs
// the change handler directly and synchronously when the value changes, so an
// error it raises travels back to the writer like any other.

#include "platform/Bounds.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Pointer.h"
#include "platform/Run_Handler.h"
#include "platform/Scroll_Bar.h"
#include "platform/Size_Dialog.h"
#include "platform/System_Colors.h"
#include "platform/Timer.h"
