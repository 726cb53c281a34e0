<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepArt</name>
    <message>
        <source>visit the home page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep Help

1. Sleep opens the selected program at the time entered.
2. The time is in minutes: 60 is one hour, 120 two hours, 180 three hours.

3. Some programs take parameters (such as a slash or dash option or a question mark); enter those the program needs in the Parameters box.

4. Clicking &quot;Put to Sleep&quot; hides Sleep out of the way.

5. When the program wakes up (is opened), Sleep closes; if Sleep is closed before that, the program will not be opened.

6. Touching the left side of the screen unhides Sleep.

7. Clicking the right side of Sleep hides it out of the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
