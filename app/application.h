#pragma once

class QApplication;

// What every run of the program sets up before its first window: its name
// and version, the small face its windows are laid out for, and that it
// decides itself when it ends.
void setUpApplication(QApplication& application);
