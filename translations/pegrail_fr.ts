<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mentions</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 les développeurs de Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6 : dix boutons, six programmes chacun.
Écrit en C++ avec Qt ; images dessinées en code.
Merci à tous ceux qui l&apos;ont essayé et nous ont dit quoi corriger.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>site web</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Déplacer ou masquer la barre</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Masquer la barre</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Cliquez pour masquer</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Cliquez ici pour placer la fenêtre…</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programmes et documents</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Choisir un programme ou un document pour le bouton %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Supprimer des programmes</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés…</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Couleur de tous les boutons</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Couleur de ce bouton</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Couleur de la barre</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Couleurs par défaut</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Icône de groupe</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Supprimer l&apos;icône de groupe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>L&apos;emplacement enregistré de la barre (gauche %1, haut %2) n&apos;est sur aucun écran : la barre démarre au milieu de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Le programme a été placé en position %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>La position de ce bouton (%n) est occupée.</numerusform>
            <numerusform>Les %n positions de ce bouton sont toutes occupées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Clic droit pour le menu.<byte value="xd"/>Ou glisser-déposer.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Clic droit pour le menu.<byte value="xd"/>Ou glisser-déposer…</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>CLIQUEZ ICI POUR FERMER SANS RIEN SUPPRIMER [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1 : %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Position %1 : vide</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Le nom de fichier « %1 » contient un saut de ligne, que le fichier de configuration ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Bouton %1, vide</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>aucun affichage où ouvrir une fenêtre : DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage « %1 »</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argument inattendu « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Une barre de lancement : dix boutons qui ouvrent chacun jusqu&apos;à six programmes ou documents.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Ouvre un programme choisi, avec des paramètres, après un délai en minutes entières.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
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
        <translation>le nom contient un octet NUL, qu&apos;aucun nom de fichier ne peut contenir</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>le chemin est trop long</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Impossible de charger l&apos;image « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Ouvrir une icône de groupe</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;icône de groupe du bouton %1 ?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Supprimer l&apos;icône de groupe ?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Nom du groupe de programmes</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Saisissez le nom du groupe :</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Il servira d&apos;infobulle au bouton.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>MENU :</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Cliquez avec le bouton droit sur l&apos;un des dix boutons
pour ouvrir le menu. Les commandes propres à un bouton
agissent sur le bouton cliqué.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>CONFIGURER UN BOUTON :</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Glissez un programme ou un document depuis le
gestionnaire de fichiers et déposez-le sur un bouton.
Un bouton contient jusqu&apos;à six programmes ; chaque
dépôt remplit la première position libre. Un clic sur
le bouton les ouvre tous dans l&apos;ordre.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>SUPPRIMER DES PROGRAMMES :</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Choisissez « Supprimer des programmes » dans le menu
pour ouvrir la liste des programmes du bouton. Cliquez
sur un programme de la liste et répondez Oui pour l&apos;en
supprimer.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>COULEUR DES BOUTONS :</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>Sous « Propriétés… », choisissez « Couleur de tous les
boutons » et une couleur pour les dix boutons.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>COULEUR DE LA BARRE :</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>Sous « Propriétés… », choisissez « Couleur de la
barre » et la couleur de la barre derrière les boutons.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>COULEURS PAR DÉFAUT :</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>Sous « Propriétés… », choisissez « Couleurs par
défaut » : les boutons et la barre reprennent la
couleur de bouton de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>COULEUR D&apos;UN BOUTON :</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>Sous « Propriétés… », choisissez « Couleur de ce
bouton » pour ne colorer que le bouton sur lequel vous
avez cliqué avec le bouton droit.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POSITION :</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Pour déplacer la barre, maintenez le bouton gauche de
la souris enfoncé sur l&apos;icône de position (trois
disques) à son extrémité gauche et faites glisser la
barre où vous le souhaitez.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>CHANGER UNE POSITION DANS LA LISTE :</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Pour placer un programme à une position choisie,
supprimez cette position avec « Supprimer des
programmes » et déposez de nouveau le programme sur le
bouton. La liste sert aussi simplement à voir les
programmes d&apos;un bouton : sa ligne du haut la ferme sans
rien supprimer.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>ICÔNE DE GROUPE :</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>Sous « Propriétés… », choisissez « Icône de groupe »,
sélectionnez l&apos;icône dans la boîte de dialogue
d&apos;images, puis saisissez l&apos;infobulle (le nom du groupe
de programmes) et appuyez sur OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>SUPPRIMER L&apos;ICÔNE DE GROUPE :</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>Sous « Propriétés… », choisissez « Supprimer l&apos;icône de
groupe » et répondez Oui. Le bouton affiche alors
l&apos;icône et l&apos;infobulle du programme en position 1, ou
rien si la position 1 est vide.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>TOUJOURS AU PREMIER PLAN :</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>« Toujours au premier plan » maintient la barre
au-dessus de toutes les autres fenêtres.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>AFFICHAGE NORMAL :</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>« Affichage normal » laisse les autres fenêtres
recouvrir la barre.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>AFFICHER/MASQUER :</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Cliquez sur l&apos;extrémité droite de la barre pour la
masquer au bord gauche de l&apos;écran. Touchez avec la
souris son bord resté visible pour l&apos;afficher de
nouveau. Le bouton du programme dans la barre des
tâches l&apos;affiche ou la masque aussi.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>QUITTER :</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Cliquez sur l&apos;icône de sortie (une porte) à l&apos;extrémité
droite de la barre, ou choisissez « Quitter » dans le
menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Site web de Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>La bibliothèque de fichiers du bureau (GIO) ne peut pas être chargée : %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>Il manque %1 à la bibliothèque de fichiers du bureau (GIO)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Aucune application n&apos;est associée à ce type de fichier</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>L&apos;entrée de bureau n&apos;est pas valide, ou son programme n&apos;est pas installé</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Le chemin est trop long</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Le nom contient un octet NUL, qu&apos;aucun nom de fichier ne peut contenir</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>le dossier « %1 » n&apos;existe plus ; il a été déplacé ou supprimé</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>il est enregistré en texte UTF-16 ; enregistrez-le en UTF-8 pour l&apos;utiliser</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>ce n&apos;est pas un chemin absolu, car aucun dossier personnel n&apos;est connu : HOME n&apos;est pas défini (ou pas sur un chemin absolu), et le compte de l&apos;utilisateur n&apos;en indique aucun</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>ce n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>il fait %1, plus qu&apos;un fichier de configuration ne peut faire (%2 au maximum)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier de configuration « %1 » : %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de configuration « %1 » : %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>la valeur de %1 dans [%2] contient un saut de ligne</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>un autre programme utilise le fichier de configuration ; réessayez plus tard</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Ouvrir un programme à endormir</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Voulez-vous vraiment supprimer le programme de la position %1 ?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Supprimer le programme ?</translation>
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
        <translation>visiter le site web</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>La durée doit être un nombre entier de minutes de 0 à %n.</numerusform>
            <numerusform>La durée doit être un nombre entier de minutes de 0 à %n.</numerusform>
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
        <translation>Aide de Sleep

1. Sleep ouvre le programme choisi une fois la durée indiquée écoulée.
2. La durée est en minutes : 60 pour une heure, 120 pour deux heures, 180 pour trois heures.

3. Certains programmes acceptent des paramètres (comme une option avec barre oblique ou tiret, ou un point d&apos;interrogation) ; saisissez ceux dont le programme a besoin dans le champ des paramètres.

4. Un clic sur « Endormir » met Sleep à l&apos;écart.

5. Quand le programme se réveille (est ouvert), Sleep se ferme ; si Sleep est fermé avant, le programme ne sera pas ouvert.

6. Toucher le bord gauche de l&apos;écran fait réapparaître Sleep.

7. Un clic sur le côté droit de Sleep le met à l&apos;écart.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Programme à endormir :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Durée de sommeil :</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>en minutes.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Paramètres éventuels :</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Endormir</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Cliquez ici pour endormir le programme</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Site web de Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Cliquez pour masquer</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Vous devez choisir un programme à endormir.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Vous devez saisir la durée pendant laquelle le programme doit dormir.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Voulez-vous vraiment fermer Sleep ?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Fermer Sleep ?</translation>
    </message>
</context>
</TS>
