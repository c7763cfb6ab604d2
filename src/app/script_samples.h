#pragma once
// The two sample templates the button design dialog inserts, with the CR LF
// line ends of a text edit on the desktop the scripts were first written on.

#include <string_view>

inline constexpr std::string_view loop_sample = "<%\r\n"
                                                "for i=0,20,2 do\r\n"
                                                "  print(\"hello world \", i)\r\n"
                                                "end\r\n"
                                                "%>\r\n";

// Its field is keyed "required", which dialog() does not read, so the Name
// field is optional; the sample stays as users know it.
inline constexpr std::string_view dialog_sample =
    "<%\r\n"
    "para={\r\n"
    "  ['title']='Test Dialog',\r\n"
    "  ['items']={{\r\n"
    "    ['id']='name',\r\n"
    "    ['label']='Name',\r\n"
    "    ['type']='edit',\r\n"
    "    ['default']='Your Name',\r\n"
    "    ['required']=true\r\n"
    "  }, {\r\n"
    "    ['id']='sex',\r\n"
    "    ['label']='Sex',\r\n"
    "    ['type']='droplist',\r\n"
    "    ['options']={'male', 'female'},\r\n"
    "    ['default']='female'\r\n"
    "  }}\r\n"
    "}\r\n"
    "\r\n"
    "if (dialog(para)) then\r\n"
    "  sex = _G['sex']\r\n"
    "  name = _G['name']\r\n"
    "  nprint(\"echo 'Your name is \", name, \" and you are \", sex, \"!'\\n\")\r\n"
    "end\r\n"
    "%>";
