#pragma once
// The program's steps: start the application, create the main window as its main form,
// run the message loop until that window closes, and show an error that escapes them.
// Returns 0 either way.
int RunProgram();
