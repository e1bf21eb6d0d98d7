// The program's string table: texts by resource id, as the toolbar and the frame use them.
#pragma once

// The text of a string resource, or null when the id has none.
const char* LoadStringText(unsigned id);

// Resource ids of the strings the program uses by name.
enum : unsigned {
  IDR_MAINFRAME = 128,
  AFX_IDS_APP_TITLE = 57344,
  AFX_IDS_IDLEMESSAGE = 57345,
};
