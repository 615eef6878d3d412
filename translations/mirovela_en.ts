<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutForm</name>
    <message>
        <location filename="../src/shell/about_window.ui" line="+7" />
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+13" />
        <source>ミロベラ</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Miro-VELA</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+10" />
        <source>英単語ワークシート印刷</source>
        <translation>English-vocabulary worksheets</translation>
    </message>
    <message>
        <location line="+5" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EditorForm</name>
    <message>
        <location filename="../src/editor/editor_window.ui" line="+7" />
        <source>データの編集</source>
        <translation>Edit word lists</translation>
    </message>
    <message>
        <location line="+30" />
        <source>【データの読み込み】</source>
        <translation>[ Open a word list ]</translation>
    </message>
    <message>
        <location line="+4" />
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <location line="+2" />
        <source>データのあるドライブを選択して下さい。</source>
        <translation>Choose the drive that holds the word lists.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+2" />
        <source>データのあるフォルダを選択して下さい。</source>
        <translation>Choose the folder that holds the word lists.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>ワードリストのファイル</source>
        <translation>Word list files</translation>
    </message>
    <message>
        <location line="+2" />
        <source>データを選択して下さい。</source>
        <translation>Choose a word list.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>【データの編集】</source>
        <translation>[ Edit the word list ]</translation>
    </message>
    <message>
        <location line="+10" />
        <source>ﾌｧｲﾙ名 ：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ファイル名を入力して下さい。</source>
        <translation>Type the file name.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>ﾌｧｲﾙ名の拡張子は、.txt または .dat にして下さい。</source>
        <translation>The file name must end in .txt or .dat.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>並べ替え(&amp;K)</source>
        <translation>Shuffle(&amp;K)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>データをランダムに並べ替えます。</source>
        <translation>Puts the ten pairs into a random order.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>保存(&amp;S)</source>
        <translation>Save(&amp;S)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>データを上のファイル名で保存します。</source>
        <translation>Saves the word list under the file name above.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>削除(&amp;D)</source>
        <translation>Delete(&amp;D)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>上のファイル名のデータを削除します。</source>
        <translation>Deletes the word list with the file name above.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>ワードリストの内容</source>
        <translation>Word list text</translation>
    </message>
    <message>
        <location line="+2" />
        <source>この画面で編集できます。</source>
        <translation>Edit the word list here.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>戻る(&amp;X)</source>
        <translation>Back(&amp;X)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>メイン画面に戻ります。</source>
        <translation>Goes back to the main window.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/atomic_write.cpp" line="+57" />
        <source>ファイルを書き込めません: %1
(%2)</source>
        <translation>Cannot write the file: %1
(%2)</translation>
    </message>
    <message>
        <location line="+225" />
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location line="+28" />
        <source>一時ファイルを作れません: %1</source>
        <translation>cannot create a temporary file: %1</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+72" />
        <source>%1 バイトのうち %2 バイトしか書き込めませんでした</source>
        <translation>only %2 of %1 bytes could be written</translation>
    </message>
    <message>
        <location line="-33" />
        <location line="+44" />
        <source>置き換えたファイルのフォルダーを同期できません: %1</source>
        <translation>cannot sync the folder of the replaced file: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/pdf_check.cpp" line="+76" />
        <source>PDF の先頭 (%PDF-) がありません</source>
        <translation>the PDF's header (%PDF-) is missing</translation>
    </message>
    <message>
        <location line="+5" />
        <source>PDF の終わり (%%EOF) がありません</source>
        <translation>the PDF's end (%%EOF) is missing</translation>
    </message>
    <message>
        <location line="+4" />
        <source>PDF に startxref がありません</source>
        <translation>the PDF has no startxref</translation>
    </message>
    <message>
        <location line="+4" />
        <source>PDF の startxref が正しくありません</source>
        <translation>the PDF's startxref is wrong</translation>
    </message>
    <message>
        <location line="+7" />
        <source>PDF の相互参照表が startxref の位置にありません</source>
        <translation>the PDF's cross-reference table is not where startxref points</translation>
    </message>
    <message>
        <location line="+6" />
        <source>PDF のトレーラーに /Root がありません</source>
        <translation>the PDF's trailer has no /Root</translation>
    </message>
    <message>
        <location line="+3" />
        <source>PDF のカタログに /Pages がありません</source>
        <translation>the PDF's catalogue has no /Pages</translation>
    </message>
    <message>
        <location line="+6" />
        <source>PDF のページ数が読めません</source>
        <translation>the PDF's page count cannot be read</translation>
    </message>
    <message>
        <location line="+14" />
        <source>PDF のページ数が %1 ではなく %2 です</source>
        <translation>the PDF has %2 pages, not %1</translation>
    </message>
    <message>
        <location filename="../src/wordlist/file_io.cpp" line="+15" />
        <location filename="../src/wordlist/reading.cpp" line="+56" />
        <location line="+6" />
        <source>ファイルを開けません: %1
(%2)</source>
        <translation>Cannot open the file: %1
(%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../src/wordlist/reading.cpp" line="+5" />
        <location line="+14" />
        <source>ファイルを読み込めません: %1
(%2)</source>
        <translation>Cannot read the file: %1
(%2)</translation>
    </message>
    <message>
        <location filename="../src/wordlist/reading.cpp" line="-61" />
        <source>名前付きパイプ (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <location line="+2" />
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>特殊なファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <location line="+5" />
        <source>ワードリストとして読めないファイルです: %1
(%2です。読み込めるのは普通のファイルだけです)</source>
        <translation>This file cannot be read as a word list: %1
(it is %2; only ordinary files can be read)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>ワードリストとしては大きすぎるファイルです: %1
(%2 バイト以上あります。読み込めるのは %3 バイトまでです)</source>
        <translation>This file is too large for a word list: %1
(it has %2 bytes or more; at most %3 bytes can be read)</translation>
    </message>
</context>
<context>
    <name>FormsDialog</name>
    <message>
        <location filename="../src/window_parts/forms_dialog.cpp" line="+17" />
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+19" />
        <source>（A 版〜%1 版）</source>
        <translation>(forms A to %1)</translation>
    </message>
</context>
<context>
    <name>FormsDialogForm</name>
    <message>
        <location filename="../src/window_parts/forms_dialog.ui" line="+6" />
        <source>版を分けて印刷</source>
        <translation>Print lettered forms</translation>
    </message>
    <message>
        <location line="+4" />
        <source>版ごとに問題の順番を変えて印刷します。
A 版は今の順番のままです。</source>
        <translation>Each form prints the questions in its own order.
Form A keeps the current order.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>版の数(&amp;N):</source>
        <translation>Number of forms(&amp;N):</translation>
    </message>
    <message>
        <location line="+6" />
        <source>版の数</source>
        <translation>Number of forms</translation>
    </message>
    <message>
        <location line="+8" />
        <source>（A 版〜B 版）</source>
        <translation>(forms A to B)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+115" />
        <source>通常使うプリンタ ： </source>
        <translation>Default printer: </translation>
    </message>
    <message>
        <location line="+0" />
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+157" />
        <source>ヘルプを表示できませんでした。
マニュアルはここにあります：
%1</source>
        <translation>The help could not be shown.
The manual is here:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowForm</name>
    <message>
        <location filename="../src/shell/main_window.ui" line="+6" />
        <source>ミロベラ　Miro-VELA</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+31" />
        <source>印刷されるデータ</source>
        <translation>Word list to print</translation>
    </message>
    <message>
        <location line="+2" />
        <source>印刷されるデータです。</source>
        <translation>The word list as it will be printed.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>【 ﾃﾞｰﾀの読み込み 】</source>
        <translation>[ Open a word list ]</translation>
    </message>
    <message>
        <location line="+4" />
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <location line="+2" />
        <source>データのあるドライブを選択して下さい。</source>
        <translation>Choose the drive that holds the word lists.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+2" />
        <source>データのあるフォルダを選択して下さい。</source>
        <translation>Choose the folder that holds the word lists.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>ワードリストのファイル</source>
        <translation>Word list files</translation>
    </message>
    <message>
        <location line="+2" />
        <source>データを選択して下さい。</source>
        <translation>Choose a word list.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>【 用紙への印刷 】</source>
        <translation>[ Print on paper ]</translation>
    </message>
    <message>
        <location line="+5" />
        <source>用紙の選択</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <location line="+7" />
        <source>用紙１/実線・点線(&amp;1)</source>
        <translation>Sheet 1 / four lines(&amp;1)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>用紙１（実線と点線の４本線）を選択します。</source>
        <translation>Chooses sheet 1 (four lines, solid and dotted).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>用紙２/実線(&amp;2)</source>
        <translation>Sheet 2 / one line(&amp;2)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>用紙２（実線１本線）を選択します。</source>
        <translation>Chooses sheet 2 (one solid line).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>練習用紙も印刷(&amp;L)</source>
        <translation>Add a practice page(&amp;L)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>「練習用紙」も印刷します。</source>
        <translation>Also prints the practice page.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>解答の印刷</source>
        <translation>Answers</translation>
    </message>
    <message>
        <location line="+11" />
        <source>印刷しない(&amp;N)</source>
        <translation>None(&amp;N)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>解答は印刷しません。</source>
        <translation>Prints no answers.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>同じ用紙に印刷</source>
        <translation>On the same sheet</translation>
    </message>
    <message>
        <location line="+6" />
        <source>下部に印刷する(&amp;S)</source>
        <translation>At the bottom(&amp;S)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>用紙下部に解答を印刷します。</source>
        <translation>Prints the answers at the bottom of the sheet.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>右側に印刷する(&amp;M)</source>
        <translation>At the right(&amp;M)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>用紙右部に解答を印刷します。</source>
        <translation>Prints the answers at the right of the sheet.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>別紙に印刷</source>
        <translation>On a separate page</translation>
    </message>
    <message>
        <location line="+6" />
        <source>印刷する(&amp;Y)</source>
        <translation>Answer page(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>別紙に解答を印刷します。</source>
        <translation>Prints the answers on a separate page.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>練習ﾌﾟﾘﾝﾄとして(&amp;B)</source>
        <translation>As a practice print(&amp;B)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>別紙に「練習プリント」として解答を印刷します。</source>
        <translation>Prints the answers on a separate page as a practice print.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>氏名欄</source>
        <translation>Name field</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Name/英単語用(&amp;E)</source>
        <translation>Name / for English words(&amp;E)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Namae/ﾛｰﾏ字用(&amp;R)</source>
        <translation>Namae / for romaji(&amp;R)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>用紙のサイズ</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A4(&amp;4)</source>
        <translation>A4(&amp;4)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>A5(&amp;5)</source>
        <translation>A5(&amp;5)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>B5(&amp;6)</source>
        <translation>B5(&amp;6)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>B6(&amp;7)</source>
        <translation>B6(&amp;7)</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+53" />
        <source>並べ替え(&amp;K)</source>
        <translation>Shuffle(&amp;K)</translation>
    </message>
    <message>
        <location line="-52" />
        <source>データをランダムに並べ替えます。</source>
        <translation>Puts the ten pairs into a random order.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>印刷(&amp;P)</source>
        <translation>Print(&amp;P)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>用紙に印刷します。</source>
        <translation>Prints the worksheet.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>ﾌｫﾝﾄ(&amp;A)</source>
        <translation>Font(&amp;A)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>印刷フォントを選択できます。</source>
        <translation>Chooses the print font.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>ﾃﾞｰﾀ編集(&amp;D)</source>
        <translation>Edit data(&amp;D)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>データを編集します。</source>
        <translation>Edits word lists.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>編集(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+37" />
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <location line="-18" />
        <source>ﾌｫﾝﾄ(&amp;F)</source>
        <translation>Font(&amp;F)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>印刷(&amp;P)...</source>
        <translation>Print(&amp;P)...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>印刷プレビュー(&amp;V)</source>
        <translation>Print preview(&amp;V)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>版を分けて印刷(&amp;M)...</source>
        <translation>Print lettered forms(&amp;M)...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>終了(&amp;X)</source>
        <translation>Exit(&amp;X)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ﾃﾞｰﾀ編集(&amp;E)</source>
        <translation>Edit data(&amp;E)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>About(&amp;A)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>並べ替え</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>[ﾌｧｲﾙ]-[並べ替え]</source>
        <translation>[File]-[Shuffle]</translation>
    </message>
    <message>
        <location line="+3" />
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1" />
        <source>[ﾌｧｲﾙ]-[印刷]</source>
        <translation>[File]-[Print]</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ﾌｫﾝﾄ</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+1" />
        <source>[ﾌｧｲﾙ]-[ﾌｫﾝﾄ]</source>
        <translation>[File]-[Font]</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ﾃﾞｰﾀ編集</source>
        <translation>Edit data</translation>
    </message>
    <message>
        <location line="+1" />
        <source>[編集]-[ﾃﾞｰﾀ編集]</source>
        <translation>[Edit]-[Edit data]</translation>
    </message>
    <message>
        <location line="+3" />
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>[ﾌｧｲﾙ]-[終了]</source>
        <translation>[File]-[Exit]</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1" />
        <source>[ﾍﾙﾌﾟ]-[ﾍﾙﾌﾟ]</source>
        <translation>[Help]-[Help]</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/app_flow.h" line="+27" />
        <source>すでに実行されています</source>
        <translation>Miro-VELA is already running.</translation>
    </message>
    <message>
        <location filename="../src/editor/word_list_file.h" line="+7" />
        <source>データを保存しますか？</source>
        <translation>Save the word list?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>データを削除していいですか？</source>
        <translation>Delete the word list?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>パスが見つからないか、保存するファイル名が正しくありません</source>
        <translation>The folder was not found, or the file name to save under is not right.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>編集中のデータは保存されていません。破棄しますか？</source>
        <translation>The word list you are editing has not been saved. Discard it?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>パスが見つからないか、削除するファイル名が正しくありません</source>
        <translation>The folder was not found, or the file name to delete is not right.</translation>
    </message>
    <message>
        <location filename="../src/job/print_command.h" line="+24" />
        <source>印刷するデータが読み込まれていないか、キャンセルボタンが押されたため、印刷を中止しました。</source>
        <translation>Printing stopped: no word list is loaded, or Cancel was pressed.</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window.h" line="+28" />
        <source>終了しますか？
</source>
        <translation>Exit Miro-VELA?
</translation>
    </message>
    <message>
        <location line="+1" />
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../src/shell/small_windows.h" line="+27" />
        <source>しばらくお待ち下さい...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/wordlist/loading.h" line="+10" />
        <source>ワードリストを読み込めませんでした。</source>
        <translation>The word list could not be read.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ワードリストは読み込めましたが、その写し（作業ファイル）を書き込めませんでした。このままでは印刷できません。</source>
        <translation>The word list was read, but its working copy could not be written. It cannot be printed like this.</translation>
    </message>
    <message>
        <location filename="../src/wordlist/reordering.h" line="+16" />
        <source>並べ替えるデータが読み込まれていません</source>
        <translation>No word list is loaded to shuffle.</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <location filename="../src/window_parts/dialog_ports.cpp" line="+178" />
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <location filename="../src/shell/splash_window.ui" line="+20" />
        <source>ミロベラ</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Miro-VELA</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+14" />
        <source>英単語ワークシート印刷</source>
        <translation>English-vocabulary worksheets</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../src/platform/system_reason.cpp" line="+21" />
        <source>ファイルやフォルダがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>この操作をする権限がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+1" />
        <source>この操作は許可されていません</source>
        <translation>this is not allowed</translation>
    </message>
    <message>
        <location line="+1" />
        <source>読み取り専用の場所なので書き込めません</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ディスクの使用量の上限を超えています</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ファイルではなくフォルダです</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>途中の名前がフォルダではありません</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>同じ名前のものが既にあります</source>
        <translation>something with that name already exists</translation>
    </message>
    <message>
        <location line="+1" />
        <source>フォルダが空ではありません</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <location line="+1" />
        <source>読み書きの途中でエラーが起きました</source>
        <translation>an input/output error occurred</translation>
    </message>
    <message>
        <location line="+1" />
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <location line="+1" />
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+3" />
        <source>使用中です</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <location line="-2" />
        <source>別のドライブへは移せません</source>
        <translation>it cannot be moved to another drive</translation>
    </message>
    <message>
        <location line="+1" />
        <source>リンクがたどれません</source>
        <translation>too many levels of links</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+1" />
        <source>装置が見つかりません</source>
        <translation>no such device</translation>
    </message>
    <message>
        <location line="+1" />
        <source>正しくない値です</source>
        <translation>invalid argument</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <location filename="../src/wordlist/editable_word_list.cpp" line="+27" />
        <source>%1行目</source>
        <translation>line %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2" />
        <source>ほか（全%1行）</source>
        <translation> and others (%1 lines in all)</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1に、文字として読み込めないバイトがあります（「%2」の所）。
「%2」を消すか書き換えるまで、保存はできません。</source>
        <translation>%1 has bytes that cannot be read as text (shown as "%2").
It cannot be saved until each "%2" is deleted or rewritten.</translation>
    </message>
    <message>
        <location line="+123" />
        <source>%1行目に、読み込めなかったバイト（「%2」の所）が残っています。
「%2」を消すか書き換えてから保存して下さい。ファイルは保存していません。</source>
        <translation>Line %1 still has bytes that could not be read (shown as "%2").
Delete or rewrite each "%2", then save. The file has not been saved.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1行目の「%2」は %3 で保存できない文字です。
この文字を消すか書き換えてから保存して下さい。ファイルは保存していません。</source>
        <translation>"%2" on line %1 cannot be saved in %3.
Delete or rewrite this character, then save. The file has not been saved.</translation>
    </message>
    <message>
        <location filename="../src/wordlist/line_count.cpp" line="+22" />
        <source>%1行ではありません（%2行）</source>
        <translation>Not %1 lines (%2 lines)</translation>
    </message>
</context>
</TS>