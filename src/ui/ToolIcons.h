#pragma once
// The tool bar's pictures, drawn for this tool on a 16 × 16 grid at every size the screen asks
// for, each with a greyed form for a disabled button.

#include <QIcon>

namespace trivox::ui {

QIcon NewIcon();    // blank page with a star
QIcon OpenIcon();   // open folder
QIcon SaveIcon();   // floppy disk
QIcon PrintIcon();  // printer
QIcon UndoIcon();   // arrow curving back to the left
QIcon RedoIcon();   // arrow curving forward to the right
QIcon RecordIcon(); // red dot in a ring

} // namespace trivox::ui
