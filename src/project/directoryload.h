#pragma once

class TForm1;
class TForm2;

namespace project {

// Takes every file the chooser lists into the project: the chooser's OK and a
// double click in its file list. Throws the I/O error where the folder or the
// base path cannot be made current; what was done before stays done.
void loadDirectoryIntoProject(TForm1 &main, TForm2 &chooser);

} // namespace project
