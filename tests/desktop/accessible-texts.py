# SPDX-License-Identifier: MIT
# What a screen reader gets of the running pegrail, through the accessibility bus, one line
# "role: name" for each object:
#   accessible-texts.py               every object of its windows and message boxes
#   accessible-texts.py --focus SECS  every object that takes the focus in the next SECS seconds
#                                     (a menu's items are told so as the keyboard goes through them)
import sys
import threading

import pyatspi
from gi.repository import Atspi


# The roles that the checks read, by their value in AT-SPI's enumeration, which stays; the text
# AT-SPI prints for a role does not (2.56 says "button" for a push button, and names it so).
ROLES = {}
for member, text in (("PUSH_BUTTON", "push button"), ("BUTTON", "push button"),
                     ("MENU_ITEM", "menu item"), ("ALERT", "alert")):
    if hasattr(Atspi.Role, member):
        ROLES[int(getattr(Atspi.Role, member))] = text


def role(accessible):
    value = accessible.getRole()
    return ROLES.get(int(value), accessible.getRoleName())


def line(accessible):
    return f"{role(accessible)}: {accessible.name}"


def walk(accessible, depth=0):
    try:
        print(line(accessible))
    except Exception:
        return
    if depth > 12:
        return
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child:
            walk(child, depth + 1)


def focused(event):
    if event.detail1:
        try:
            print(line(event.source), flush=True)
        except Exception:
            pass


if len(sys.argv) == 3 and sys.argv[1] == "--focus":
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    threading.Timer(float(sys.argv[2]), pyatspi.Registry.stop).start()
    pyatspi.Registry.start()
else:
    for application in pyatspi.Registry.getDesktop(0):
        if application and application.name == "pegrail":
            walk(application)
