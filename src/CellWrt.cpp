// The program: the application object, the one window Form1, the event loop.

#include "model/Variables.h"
#include "platform/Application.h"
#include "window/Main.h"

int main(int Argc, char** Argv) {
    TApplication Application(Argc, Argv);
    TForm1 Form(Process_State());
    Form.show();
    return Application.Run();
}
