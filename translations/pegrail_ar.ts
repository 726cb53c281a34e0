<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>تنويه</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 مطورو Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>في Pegrail 10/6 عشرة أزرار، لكل منها ستة برامج.
مكتوب بلغة C++ مع Qt؛ والصور مرسومة بالشيفرة.
شكرًا لكل من جرّبه وأخبرنا بما يحتاج إلى إصلاح.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>حدث خطأ غير متوقع</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>الموقع</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>نقل الشريط أو إخفاؤه</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>إخفاء الشريط</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>انقر للإخفاء</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>انقر هنا لتحديد موضع النافذة...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>البرامج والمستندات</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>اختر برنامجًا أو مستندًا للزر %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>احذف البرامج</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>عرض عادي</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>خصائص...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>لون كل الأزرار</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>لون هذا الزر</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>لون الشريط</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>الألوان المبدئية</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>أيقونة المجموعة</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>احذف أيقونة المجموعة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>الموضع المحفوظ للشريط (يسار %1، أعلى %2) لا يقع على أي شاشة: سيبدأ الشريط في وسط الشاشة.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>أُعدّ البرنامج في الموضع %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>كل مواضع هذا الزر مشغولة (%n).</numerusform>
            <numerusform>موضع هذا الزر الوحيد مشغول (%n).</numerusform>
            <numerusform>موضعا هذا الزر كلاهما مشغولان (%n).</numerusform>
            <numerusform>كل مواضع هذا الزر مشغولة: %n مواضع.</numerusform>
            <numerusform>كل مواضع هذا الزر مشغولة: %n موضعًا.</numerusform>
            <numerusform>كل مواضع هذا الزر مشغولة: %n موضع.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>انقر بالزر الأيمن لفتح القائمة.<byte value="xd"/>أو اسحب وأفلت.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>انقر بالزر الأيمن لفتح القائمة.<byte value="xd"/>أو اسحب وأفلت...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>انقر هنا للإغلاق دون حذف أي برنامج [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>الموضع %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>الموضع %1: فارغ</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>اسم الملف «%1» يحتوي على فاصل أسطر، ولا يمكن لملف الإعدادات تخزينه</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>الزر %1، فارغ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>لا توجد شاشة عرض لفتح نافذة عليها: DISPLAY غير مضبوط</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>تعذّر فتح شاشة العرض «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>اعرض هذه المساعدة واخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>اعرض الإصدار واخرج.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>معامل غير متوقع «%1» (انظر --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>قيمة مفقودة بعد «%1».</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>شريط إطلاق: عشرة أزرار، يفتح كل منها حتى ستة برامج أو مستندات.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>يفتح برنامجًا واحدًا مختارًا، مع معاملاته، بعد مهلة بعدد صحيح من الدقائق.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» ليس عددًا صحيحًا صالحًا</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>يحتوي الاسم على بايت NUL، ولا يمكن لأي اسم ملف أن يحتويه</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>المسار طويل جدًا</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>تعذّر تحميل الصورة «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>كل الصور</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>افتح أيقونة المجموعة</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>هل تريد حقًا حذف أيقونة المجموعة للزر %1؟</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>حذف أيقونة المجموعة؟</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>اسم مجموعة البرامج</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>أدخل اسم مجموعة البرامج:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>سيكون هذا تلميح الزر.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>القائمة:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>انقر بالزر الأيمن على أي من الأزرار العشرة لفتح القائمة.
تعمل أوامر الزر الواحد على الزر الذي نقرت عليه.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>إعداد الأزرار:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>اسحب برنامجًا أو مستندًا من مدير الملفات وأفلته على
زر. يتسع الزر لستة برامج على الأكثر؛ وكل إفلات يملأ
أول موضع فارغ. نقرة واحدة على الزر تفتحها كلها
بالترتيب.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>حذف البرامج:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>اختر «احذف البرامج» من القائمة لفتح قائمة برامج الزر.
انقر على برنامج في القائمة وأجب بـ«نعم» لحذفه منها.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>لون الأزرار:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>من «خصائص...» اختر «لون كل الأزرار» واختر لونًا
للأزرار العشرة كلها.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>لون الشريط:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>من «خصائص...» اختر «لون الشريط» واختر لون الشريط
الذي خلف الأزرار.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>الألوان المبدئية:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>من «خصائص...» اختر «الألوان المبدئية»: فتعود الأزرار
والشريط إلى لون وجه الأزرار في الحاسوب.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>لون زر واحد:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>من «خصائص...» اختر «لون هذا الزر» لتلوين الزر الذي
نقرت عليه بالزر الأيمن وحده.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>لنقل الشريط، اضغط مطولًا بزر الفأرة الأيسر على أيقونة
الموضع (ثلاثة أقراص) عند طرفه الأيسر، واسحب الشريط
إلى حيث تريد.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>لتغيير موضع في القائمة:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>لوضع برنامج في موضع تختاره، احذف ذلك الموضع
بـ«احذف البرامج» ثم أفلت البرنامج على الزر مجددًا.
وتعرض القائمة أيضًا برامج الزر فحسب: سطرها العلوي
يغلقها دون حذف أي شيء.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>أيقونة المجموعة:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>من «خصائص...» اختر «أيقونة المجموعة»، واختر الأيقونة
في حوار الصور، ثم أدخل التلميح (اسم مجموعة البرامج)
واضغط «حسنًا».</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>حذف أيقونة المجموعة:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>من «خصائص...» اختر «احذف أيقونة المجموعة» وأجب
بـ«نعم». سيعرض الزر عندها أيقونة البرنامج الذي في
الموضع 1 وتلميحه، أو لا شيء إن كان الموضع 1 فارغًا.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>دائمًا في المقدمة:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>«دائمًا في المقدمة» يُبقي الشريط فوق كل النوافذ الأخرى.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>عرض عادي:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>«عرض عادي» يسمح للنوافذ الأخرى بتغطية الشريط.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>إظهار/إخفاء:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>انقر على الطرف الأيمن من الشريط لإخفائه عند الحافة
اليسرى للشاشة. المس حافته الظاهرة هناك بالفأرة لإظهاره
مجددًا. ويُظهره زر البرنامج في شريط المهام أو يخفيه
أيضًا.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>الخروج:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>انقر على أيقونة الخروج (باب) عند الطرف الأيمن من
الشريط، أو اختر «خروج» من القائمة.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>موقع Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>تعذّر تحميل مكتبة الملفات لسطح المكتب (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>تفتقر مكتبة الملفات لسطح المكتب (GIO) إلى %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ مجهول</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>لا يوجد تطبيق مسجّل لهذا النوع من الملفات</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>مُدخل سطح المكتب غير صالح، أو أن برنامجه غير مثبّت</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>المسار طويل جدًا</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>يحتوي الاسم على بايت NUL، ولا يمكن لأي اسم ملف أن يحتويه</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>نظام الملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>المجلد «%1» لم يعد موجودًا؛ فقد نُقل أو حُذف</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>محفوظ كنص UTF-16؛ احفظه بترميز UTF-8 لاستخدامه</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>ليس مسارًا مطلقًا، إذ لا يُعرف مجلد المنزل: HOME غير مضبوط (أو لا يشير إلى مسار مطلق)، وحساب المستخدم لا يذكر أي مجلد</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>ليس مسارًا مطلقًا</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>حجمه %1، وهذا أكبر مما يمكن أن يكون عليه ملف الإعدادات (%2 على الأكثر)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>تعذّرت الكتابة في ملف الإعدادات «%1»: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة ملف الإعدادات «%1»: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>قيمة %1 في [%2] تحتوي على فاصل أسطر</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>برنامج آخر يستخدم ملف الإعدادات؛ حاول مجددًا لاحقًا</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>افتح برنامجًا لتنويمه</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>كل الملفات</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>هل تريد حقًا حذف البرنامج من الموضع %1؟</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>حذف البرنامج؟</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SleepArt</name>
    <message>
        <source>visit the home page</source>
        <translation>زُر الموقع</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>يجب أن يكون الوقت عددًا صحيحًا من الدقائق، من 0 إلى %n.</numerusform>
            <numerusform>يجب أن يكون الوقت عددًا صحيحًا من الدقائق، من 0 إلى %n.</numerusform>
            <numerusform>يجب أن يكون الوقت عددًا صحيحًا من الدقائق، من 0 إلى %n.</numerusform>
            <numerusform>يجب أن يكون الوقت عددًا صحيحًا من الدقائق، من 0 إلى %n.</numerusform>
            <numerusform>يجب أن يكون الوقت عددًا صحيحًا من الدقائق، من 0 إلى %n.</numerusform>
            <numerusform>يجب أن يكون الوقت عددًا صحيحًا من الدقائق، من 0 إلى %n.</numerusform>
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
        <translation>مساعدة Sleep

1. يفتح Sleep البرنامج المحدد في الوقت المُدخل.
2. الوقت بالدقائق: 60 تعني ساعة، و120 ساعتين، و180 ثلاث ساعات.

3. تقبل بعض البرامج معاملات (مثل خيار يبدأ بشرطة مائلة أو بشرطة، أو علامة استفهام)؛ أدخل ما يحتاجه البرنامج منها في خانة المعاملات.

4. النقر على «نوّم» يُخفي Sleep جانبًا.

5. عندما يستيقظ البرنامج (يُفتح)، يُغلق Sleep؛ وإن أُغلق Sleep قبل ذلك فلن يُفتح البرنامج.

6. لمس الجانب الأيسر من الشاشة يُظهر Sleep مجددًا.

7. النقر على الجانب الأيمن من Sleep يُخفيه جانبًا.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>اختر برنامجًا لتنويمه:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>اختر...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>اختر برنامجًا</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>أدخل مدة النوم:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>بالدقائق</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>أدخل المعاملات إن وُجدت:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>نوّم</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>انقر هنا لتنويم البرنامج</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>موقع Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>انقر للإخفاء</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>عليك اختيار برنامج لتنويمه.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>عليك إدخال المدة التي تريد أن ينامها البرنامج.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>هل تريد حقًا إغلاق Sleep؟</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>إغلاق Sleep؟</translation>
    </message>
</context>
</TS>
