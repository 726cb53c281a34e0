<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Ver.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 Pegrail 開発者</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: ボタン 10 個、各 6 プログラム。
C++ と Qt で作成、画像はコードで描画。
試用して改善点を教えてくれた皆さんに感謝します。</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>ホームページ</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>バーを移動または非表示</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>バーを隠す</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>クリックで隠す</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>ここをクリックしてウィンドウを配置...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>プログラムとドキュメント</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>ボタン %1 のプログラムまたはドキュメントを選択</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>プログラムを削除</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>常に最前面に表示</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>通常表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>プロパティ...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>すべてのボタンの色</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>このボタンの色</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>バーの色</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>デフォルトの色</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>グループアイコン</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>グループアイコンを削除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>保存されたバーの位置 (左 %1、上 %2) はどの画面上にもありません。バーは画面の中央で起動します。</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>プログラムを位置 %1 に設定しました。</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>このボタンの %n 個の位置はすべて設定済みです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>右クリックでメニュー。<byte value="xd"/>またはドラッグ＆ドロップ。</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>右クリックでメニュー。<byte value="xd"/>またはドラッグ＆ドロップ...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>ここをクリックすると何も削除せずに閉じます [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>位置 %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>位置 %1: 空き</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>ファイル名「%1」に改行が含まれているため、設定ファイルに保存できません</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>ボタン %1、空</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>ウィンドウを開くディスプレイがありません: DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>ディスプレイ「%1」を開けません</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>予期しない引数「%1」です (--help を参照)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>「%1」の後に値がありません。</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>ランチャーバー: 10 個のボタンが、それぞれ最大 6 個のプログラムやドキュメントを開きます。</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>分単位 (整数) の待ち時間の後に、選択したプログラムをパラメーター付きで開きます。</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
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
        <translation>名前に NUL バイトが含まれていますが、ファイル名には含められません</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>パスが長すぎます</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>画像「%1」を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>すべての画像</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>グループアイコンを開く</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>ボタン %1 のグループアイコンを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>グループアイコンを削除しますか？</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>プログラムグループ名</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>プログラムグループ名を入力:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>これがボタンのヒントになります。</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>メニュー:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>10 個のボタンのどれかを右クリックすると
メニューが開きます。ボタン単位のコマンドは、
クリックしたボタンに対して働きます。</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>ボタンの設定:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>ファイルマネージャーからプログラムやドキュメントを
ドラッグし、ボタンにドロップします。1 つのボタンに
最大 6 個のプログラムを登録でき、ドロップする
たびに最初の空き位置に入ります。ボタンを 1 回
クリックすると、すべてが順番に開きます。</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>プログラムの削除:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>メニューの「プログラムを削除」を選ぶと、ボタンの
プログラムの一覧が開きます。一覧のプログラムを
クリックして「はい」と答えると、そのプログラムが
一覧から削除されます。</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>ボタンの色:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>「プロパティ...」の「すべてのボタンの色」を選び、
10 個すべてのボタンの色を選択します。</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>バーの色:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>「プロパティ...」の「バーの色」を選び、ボタンの
背後にあるバーの色を選択します。</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>デフォルトの色:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>「プロパティ...」の「デフォルトの色」を選ぶと、
ボタンとバーがコンピューターの標準のボタンの色に
戻ります。</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>このボタンの色:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>「プロパティ...」の「このボタンの色」を選ぶと、
右クリックしたボタンだけに色を付けられます。</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>バーを移動するには、左端にある位置アイコン
(3 つの円盤) の上でマウスの左ボタンを押したまま、
バーを好きな場所までドラッグします。</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>一覧の位置を変えるには:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>プログラムを指定の位置に置くには、「プログラムを
削除」でその位置を削除してから、プログラムを
もう一度ボタンにドロップします。一覧はボタンの
プログラムを見るためだけにも使えます。一番上の
行をクリックすると、何も削除せずに閉じます。</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>グループアイコン:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>「プロパティ...」の「グループアイコン」を選び、
画像ダイアログでアイコンを選んでから、ヒント
(プログラムグループ名) を入力して OK を押します。</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>グループアイコンの削除:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>「プロパティ...」の「グループアイコンを削除」を
選び、「はい」と答えます。するとボタンには位置 1 の
プログラムのアイコンとヒントが表示されます。
位置 1 が空のときは何も表示されません。</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>常に最前面に表示:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>「常に最前面に表示」にすると、バーは常に
他のすべてのウィンドウの上に表示されます。</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>通常表示:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>「通常表示」にすると、他のウィンドウが
バーを覆えるようになります。</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>表示/非表示:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>バーの右端をクリックすると、バーが画面の左端に
隠れます。そこに見えている端にマウスで触れると、
再び表示されます。タスクバーにあるこのプログラム
のボタンでも、表示と非表示を切り替えられます。</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>バーの右端にある終了アイコン (ドア) をクリック
するか、メニューの「終了」を選びます。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Varnel ホームページ</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>デスクトップのファイルライブラリ (GIO) を読み込めません: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>デスクトップのファイルライブラリ (GIO) に %1 がありません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>この種類のファイルに登録されているアプリケーションがありません</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>デスクトップエントリが無効か、そのプログラムがインストールされていません</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>パスが長すぎます</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>名前に NUL バイトが含まれていますが、ファイル名には含められません</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムが読み込み専用です</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>フォルダー「%1」がありません。移動または削除されました</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>UTF-16 テキストとして保存されています。使うには UTF-8 で保存してください</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>絶対パスではありません。ホームフォルダーが不明なためです: HOME が設定されておらず (または絶対パスではなく)、ユーザーアカウントにも指定がありません</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>絶対パスではありません</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>サイズが %1 あり、設定ファイルの上限 (最大 %2) を超えています</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>設定ファイル「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み込み専用です</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>設定ファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>[%2] の %1 の値に改行が含まれています</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>別のプログラムが設定ファイルを使用中です。後でもう一度試してください</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>眠らせるプログラムを開く</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>位置 %1 のプログラムを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>プログラムを削除しますか？</translation>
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
        <translation>ホームページへ</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>時間は 0 から %n までの整数 (分単位) で入力してください。</numerusform>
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
        <translation>Sleep のヘルプ

1. Sleep は、選択したプログラムを入力した時間に開きます。
2. 時間は分単位です: 60 は 1 時間、120 は 2 時間、180 は 3 時間です。

3. パラメーターを受け取るプログラムもあります (スラッシュやダッシュで始まるオプション、疑問符など)。プログラムに必要なものを「パラメーター」欄に入力してください。

4. 「眠らせる」をクリックすると、Sleep は邪魔にならないよう隠れます。

5. プログラムが目覚める (開かれる) と、Sleep は終了します。それより前に Sleep を閉じると、プログラムは開かれません。

6. 画面の左端に触れると、Sleep が再び表示されます。

7. Sleep の右端をクリックすると、Sleep は邪魔にならないよう隠れます。</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>眠らせるプログラムを選択:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>プログラムを選択</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>眠る時間を入力:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>(分単位)</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>パラメーター (任意):</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>眠らせる</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>ここをクリックするとプログラムを眠らせます</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Varnel ホームページ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>クリックで隠す</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>眠らせるプログラムを選択してください。</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>プログラムを眠らせる時間を入力してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Sleep を閉じてもよろしいですか？</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Sleep を閉じますか？</translation>
    </message>
</context>
</TS>
