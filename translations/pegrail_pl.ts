<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 twórcy programu Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: dziesięć przycisków, po sześć programów.
Napisany w C++ z użyciem Qt; obrazy rysowane w kodzie.
Dziękujemy wszystkim, którzy go wypróbowali i powiedzieli nam, co poprawić.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Wystąpił nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>witryna</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Przenieś lub ukryj pasek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Ukryj pasek</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Kliknij, aby ukryć</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Kliknij tutaj, aby ustawić położenie okna...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programy i dokumenty</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Wybierz program lub dokument dla przycisku %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Usuń programy</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Wyświetlaj normalnie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Właściwości...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Kolor wszystkich przycisków</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Kolor tego przycisku</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Kolor paska</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Domyślne kolory</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Ikona grupy</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Usuń ikonę grupy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>Zapisane położenie paska (od lewej %1, od góry %2) nie znajduje się na żadnym ekranie: pasek zostanie wyświetlony na środku ekranu.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Program ustawiono na pozycji %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>Ten przycisk ma tylko %n pozycję i jest ona już zajęta.</numerusform>
            <numerusform>Ten przycisk ma już zajęte wszystkie %n pozycje.</numerusform>
            <numerusform>Ten przycisk ma już zajęte wszystkie %n pozycji.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Kliknij prawym przyciskiem, aby otworzyć menu.<byte value="xd"/>Lub przeciągnij i upuść.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Kliknij prawym przyciskiem, aby otworzyć menu.<byte value="xd"/>Lub przeciągnij i upuść...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>KLIKNIJ TUTAJ, ABY ZAMKNĄĆ BEZ USUWANIA PROGRAMU [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Pozycja %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Pozycja %1: pusta</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Nazwa pliku „%1” zawiera znak nowego wiersza, którego nie można zapisać w pliku ustawień</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Przycisk %1, pusty</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>brak ekranu, na którym można otworzyć okno: zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>nie można otworzyć ekranu „%1”</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>nieoczekiwany argument „%1” (patrz --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Pasek uruchamiania: dziesięć przycisków, z których każdy otwiera do sześciu programów lub dokumentów.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Otwiera jeden wybrany program, z parametrami, po upływie podanej liczby pełnych minut.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>nazwa zawiera bajt NUL, którego nie może zawierać żadna nazwa pliku</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>ścieżka jest zbyt długa</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to katalog</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Nie można wczytać obrazu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Otwórz ikonę grupy</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Na pewno usunąć ikonę grupy przycisku %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Usunąć ikonę grupy?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Nazwa grupy programów</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Podaj nazwę grupy programów:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Będzie to podpowiedź przycisku.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>MENU:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Kliknij prawym przyciskiem myszy dowolny z dziesięciu
przycisków, aby otworzyć menu. Polecenia dotyczące
jednego przycisku działają na kliknięty przycisk.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>USTAWIANIE PRZYCISKÓW:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Przeciągnij program lub dokument z menedżera plików i
upuść go na przycisk. Przycisk mieści do sześciu
programów; każde upuszczenie zajmuje pierwszą wolną
pozycję. Jedno kliknięcie przycisku otwiera je
wszystkie po kolei.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>USUŃ PROGRAMY:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Wybierz „Usuń programy” z menu, aby otworzyć listę
programów przycisku. Kliknij program na liście i
odpowiedz Tak, aby usunąć go z listy.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>KOLOR PRZYCISKÓW:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>W podmenu „Właściwości...” wybierz „Kolor wszystkich
przycisków” i wskaż kolor dla wszystkich dziesięciu
przycisków.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>KOLOR PASKA:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>W podmenu „Właściwości...” wybierz „Kolor paska” i
wskaż kolor paska za przyciskami.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>DOMYŚLNE KOLORY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>W podmenu „Właściwości...” wybierz „Domyślne kolory”:
przyciski i pasek znów otrzymają systemowy kolor
przycisków.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>KOLOR JEDNEGO PRZYCISKU:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>W podmenu „Właściwości...” wybierz „Kolor tego
przycisku”, aby zmienić kolor tylko tego przycisku,
który kliknięto prawym przyciskiem myszy.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POŁOŻENIE:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Aby przenieść pasek, przytrzymaj lewy przycisk myszy na
ikonie położenia (trzy krążki) na jego lewym końcu i
przeciągnij pasek w wybrane miejsce.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>ZMIANA POZYCJI NA LIŚCIE:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Aby umieścić program na wybranej pozycji, usuń tę
pozycję poleceniem „Usuń programy” i ponownie upuść
program na przycisk. Lista służy też po prostu do
przeglądania programów przycisku: jej górny wiersz
zamyka ją bez usuwania czegokolwiek.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>IKONA GRUPY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>W podmenu „Właściwości...” wybierz „Ikona grupy”, wskaż
ikonę w oknie wyboru obrazu, a następnie wpisz
podpowiedź (nazwę grupy programów) i naciśnij OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>USUŃ IKONĘ GRUPY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>W podmenu „Właściwości...” wybierz „Usuń ikonę grupy” i
odpowiedz Tak. Przycisk pokaże wtedy ikonę i podpowiedź
programu z pozycji 1 albo nic, jeśli pozycja 1 jest
pusta.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>ZAWSZE NA WIERZCHU:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>„Zawsze na wierzchu” utrzymuje pasek nad wszystkimi
innymi oknami.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>WYŚWIETLAJ NORMALNIE:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>„Wyświetlaj normalnie” pozwala innym oknom zasłaniać
pasek.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>POKAZYWANIE/UKRYWANIE:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Kliknij prawy koniec paska, aby ukryć go przy lewej
krawędzi ekranu. Dotknij tam myszą jego widocznej
krawędzi, aby znów go pokazać. Przycisk programu na
pasku zadań także go pokazuje lub ukrywa.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>ZAKOŃCZ:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Kliknij ikonę zakończenia (drzwi) na prawym końcu paska
albo wybierz „Zakończ” z menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Witryna Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Nie można wczytać biblioteki plików środowiska graficznego (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>W bibliotece plików środowiska graficznego (GIO) brakuje %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Brak programu zarejestrowanego dla tego typu pliku</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>Plik .desktop jest nieprawidłowy lub jego program nie jest zainstalowany</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Ścieżka jest zbyt długa</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Plik nie istnieje</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Nazwa zawiera bajt NUL, którego nie może zawierać żadna nazwa pliku</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>katalog „%1” już nie istnieje; został przeniesiony lub usunięty</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to katalog</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>jest zapisany jako tekst UTF-16; zapisz go jako UTF-8, aby go używać</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>to nie jest ścieżka bezwzględna, a katalog domowy jest nieznany: zmienna HOME nie jest ustawiona (lub nie wskazuje ścieżki bezwzględnej), a konto użytkownika go nie określa</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>to nie jest ścieżka bezwzględna</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>ma rozmiar %1, większy, niż może mieć plik ustawień (najwyżej %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku ustawień „%1”: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku ustawień „%1”: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>wartość %1 w [%2] zawiera znak nowego wiersza</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>inny program blokuje plik ustawień; proszę spróbować ponownie później</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Otwórz program do uśpienia</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Na pewno usunąć program z pozycji %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Usunąć program?</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SleepArt</name>
    <message>
        <source>visit the home page</source>
        <translation>odwiedź witrynę</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>Czas musi być liczbą całkowitą od 0 do %n minuty.</numerusform>
            <numerusform>Czas musi być liczbą całkowitą od 0 do %n minut.</numerusform>
            <numerusform>Czas musi być liczbą całkowitą od 0 do %n minut.</numerusform>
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
        <translation>Pomoc programu Sleep

1. Sleep otwiera wybrany program po upływie podanego czasu.
2. Czas podaje się w minutach: 60 to jedna godzina, 120 to dwie godziny, 180 to trzy godziny.

3. Niektóre programy przyjmują parametry (np. opcję z ukośnikiem lub myślnikiem albo znak zapytania); należy wpisać te, których program potrzebuje, w polu parametrów.

4. Kliknięcie „Uśpij” chowa program Sleep, aby nie przeszkadzał.

5. Gdy program się obudzi (zostanie otwarty), Sleep się zamyka; jeśli Sleep zostanie zamknięty wcześniej, program nie zostanie otwarty.

6. Dotknięcie lewej krawędzi ekranu ponownie wysuwa program Sleep.

7. Kliknięcie prawej strony okna Sleep chowa je, aby nie przeszkadzało.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Wybierz program do uśpienia:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Wybierz program</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Podaj czas uśpienia:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>w minutach.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Parametry (opcjonalnie):</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Kliknij tutaj, aby uśpić program</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Witryna Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Kliknij, aby ukryć</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Należy wybrać program do uśpienia.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Należy podać, jak długo program ma spać.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Na pewno zamknąć program Sleep?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Zamknąć program Sleep?</translation>
    </message>
</context>
</TS>
