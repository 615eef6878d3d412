<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutForm</name>
    <message>
        <location filename="../src/shell/about_window.ui" line="+7"/>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>ミロベラ</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Miro-VELA</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>英単語ワークシート印刷</source>
        <translation>English-vocabulary worksheets</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BankOptions</name>
    <message>
        <location filename="../src/app/bank_options.cpp" line="+37"/>
        <location filename="../src/app/bingo_options.cpp" line="+144"/>
        <source>%1: 使わない行があります: %2</source>
        <translation>%1: rows left out: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>表計算ソフトの単語表 (CSV/TSV) から各版の10組を抜き出して印刷する</source>
        <translation>draw each form&apos;s ten pairs from a spreadsheet&apos;s word bank (CSV/TSV) and print them</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--bank で出題する単元 (複数回指定可; 省略時は表全体を一つの単元とする)</source>
        <translation>with --bank, the unit to draw from (may be given more than once; without it the whole bank is one unit)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--bank で10組のうち前の単元から復習に出す組数 (既定 0)</source>
        <translation>with --bank, how many of the ten pairs come from earlier units as review (default 0)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--bank の見出し2行目・3行目 (2回まで指定可; 既定は空)</source>
        <translation>with --bank, heading lines 2 and 3 (at most twice; empty by default)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--bank の表を単元ごとのワードリストに分けてフォルダーに書く</source>
        <translation>with --bank, write one word list per unit into the folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--split で同じ名前のファイルを置き換える</source>
        <translation>with --split, replace files of the same names</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 は --bank と一緒に使います</source>
        <translation>--%1 is used with --bank</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>--force は --split と一緒に使います</source>
        <translation>--force is used with --split</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>--bank とワードリストは一緒に指定できません</source>
        <translation>--bank and word lists cannot be given together</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--heading は2回までです (見出しの2行目と3行目)</source>
        <translation>--heading may be given at most twice (the second and third heading lines)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--split はすべての単元を書きます。--%1 は使えません</source>
        <translation>--split writes every unit; --%1 cannot be used with it</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--bank の各版はもともと無作為に抜き出します。--shuffle は使えません</source>
        <translation>--bank already draws each form at random; --shuffle cannot be used with it</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--review は 0 から %1 までの数です (&apos;%2&apos; ではなく)</source>
        <translation>--review must be a number from 0 to %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: 単語が1組もありません</source>
        <translation>%1: there is not a single pair of words</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>フォルダーを作れません: %1</source>
        <translation>cannot make the folder: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>すでにあるファイルは置き換えません (置き換えるには --force): %1</source>
        <translation>files that are there are not replaced (to replace them: --force): %1</translation>
    </message>
    <message numerus="yes">
        <location line="-27"/>
        <source>%1: 単元「%2」は %3 組しかないので書きません (リストには %4 組いります)</source>
        <translation>
            <numerusform>%1: unit &quot;%2&quot; has only %3 pair and is not written (a list needs %4)</numerusform>
            <numerusform>%1: unit &quot;%2&quot; has only %3 pairs and is not written (a list needs %4)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2 組ある単元がありません</source>
        <translation>%1: no unit has %2 pairs</translation>
    </message>
    <message numerus="yes">
        <location line="+40"/>
        <source>%1: 単元の残りの %2 組に、前のリストの %3 組を加えて %4 組にしました</source>
        <translation>
            <numerusform>%1: the unit&apos;s last %2 pair and %3 from its earlier list make %4</numerusform>
            <numerusform>%1: the unit&apos;s last %2 pairs and %3 from its earlier list make %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Bingo</name>
    <message>
        <location filename="../src/app/bingo_options.cpp" line="+46"/>
        <source>%1: 単語が %2 語なので、同じ単語の組み合わせのカードがあります (単語の場所はどのカードも違います)</source>
        <translation>%1: with %2 words, some cards hold the same set of words (in different places on every card)</translation>
    </message>
    <message>
        <location filename="../src/job/bingo_job.cpp" line="+63"/>
        <source>単元「%1」は単語表にありません（あるのは %2）</source>
        <translation>the word bank has no unit &quot;%1&quot; (it has %2)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1（「%2」は %3 に使います）</source>
        <translation>%1 (&quot;%2&quot; stays with %3)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>日本語のない単語は、日本語のマスには使いません: %1</source>
        <translation>
            <numerusform>A word without Japanese is left out of the Japanese squares: %1</numerusform>
            <numerusform>Words without Japanese are left out of the Japanese squares: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>ほかの単語と日本語が同じ単語は、どちらのことか分からないので日本語のマスには使いません: %1</source>
        <translation>
            <numerusform>A word whose Japanese another word has is left out of the Japanese squares, since pupils could not tell which is meant: %1</numerusform>
            <numerusform>Words whose Japanese another word has are left out of the Japanese squares, since pupils could not tell which is meant: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>ワードリストを増やすか、単語表の単元を使ってください。</source>
        <translation>Add word lists, or use units of a word bank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>単語表の単元を増やしてください。</source>
        <translation>Choose more units of the word bank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>単語表の単語はこれですべてです。マスの少ないカードを選んでください。</source>
        <translation>These are all the words of the word bank: choose a card with fewer squares.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1×%1 のビンゴカードには %2 語が要りますが、単語は %3 語しかありません。</source>
        <translation>A %1×%1 bingo card needs %2 words, but there are only %3. </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>単語が %1 語あるので、４本線のマスの単語の枠には %2 ポイントより小さい文字でしか入らず、読めません。単元やワードリストを減らすか、1ページのカードを減らすか、英語か日本語のマスを選んでください。</source>
        <translation>With %1 words, the word box of the handwriting-line squares could only hold them smaller than %2 points, too small to read. Use fewer units or word lists, fewer cards a page, or English or Japanese squares.</translation>
    </message>
    <message>
        <location filename="../src/layouts/bingo_pages.cpp" line="+561"/>
        <source>見出しが長いので、カードには「%1」と印刷します。</source>
        <translation>The heading is long: the cards print it as &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>マスに入りきらないので、%1 ポイントより小さく印刷する単語があります: %2</source>
        <translation>
            <numerusform>A word is too long for its square and prints smaller than %1 points: %2</numerusform>
            <numerusform>Some words are too long for their squares and print smaller than %1 points: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BingoDialog</name>
    <message>
        <location filename="../src/window_parts/bingo_dialog.cpp" line="+56"/>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>プレビュー(&amp;V)</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>単語は %1 語あります（1枚のカードに %2 語）。</source>
        <translation>There are %1 words (%2 on a card).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>単語が足りません：1枚のカードに %1 語が要りますが、%2 語しかありません。</source>
        <translation>Too few words: a card needs %1 words, but there are only %2. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>単語表の単元を読み込むと、多くの単語が使えます。</source>
        <translation>A unit of a word bank gives more words.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>単元を増やしてください。</source>
        <translation>Choose more units.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>マスの少ないカードを選んでください。</source>
        <translation>Choose a card with fewer squares.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>日本語のない単語と、ほかの単語と日本語が同じ単語は使いません。</source>
        <translation>Words without Japanese, and words whose Japanese another word has, are left out.</translation>
    </message>
</context>
<context>
    <name>BingoDialogForm</name>
    <message>
        <location filename="../src/window_parts/bingo_dialog.ui" line="+6"/>
        <source>ビンゴカード</source>
        <translation>Bingo cards</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>読み込んだ単語で、どれも違うビンゴカードを作ります。
最後のページは、読み上げる順の用紙です。</source>
        <translation>Makes bingo cards from the loaded words, every card different.
The last page is the caller&apos;s sheet, with the words in the order to call them.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>マスの数(&amp;G):</source>
        <translation>&amp;Grid:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>マスの数</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3×3</source>
        <translation>3×3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4×4</source>
        <translation>4×4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5×5</source>
        <translation>5×5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>カードの枚数(&amp;N):</source>
        <translation>&amp;Number of cards:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>カードの枚数</source>
        <translation>Number of cards</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>マスに入れるもの(&amp;C):</source>
        <translation>&amp;Cells show:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>マスに入れるもの</source>
        <translation>Cells show</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>英語（手本のフォント）</source>
        <translation>English (model font)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>４本線（単語を書き写す）</source>
        <translation>Handwriting lines (pupils copy the words)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1ページのカード(&amp;P):</source>
        <translation>Cards per &amp;page:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1ページのカード</source>
        <translation>Cards per page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1枚</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2枚</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4枚</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>単元(&amp;U):</source>
        <translation>&amp;Units:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>単元</source>
        <translation>Units</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>印刷に使う単語表の単元。いくつでも選べます。</source>
        <translation>The units of the word bank the cards use. Choose as many as you like.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>まん中を FREE にする（5×5）(&amp;F)</source>
        <translation>&amp;Free centre (5×5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>読み上げ用の用紙を付ける(&amp;R)</source>
        <translation>Add the calle&amp;r&apos;s sheet</translation>
    </message>
</context>
<context>
    <name>BingoOptions</name>
    <message>
        <location filename="../src/app/bingo_options.cpp" line="-137"/>
        <source>ワークシートの代わりに、マスが 3×3、4×4、5×5 のビンゴカードを印刷する (どのカードも違う。最後に読み上げ用の用紙)</source>
        <translation>print bingo cards of 3×3, 4×4 or 5×5 cells instead of worksheets (every card different; the caller&apos;s sheet last)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--bingo のカードの枚数 (1〜60, 既定 35)</source>
        <translation>with --bingo, the number of cards (1-60, default 35)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--bingo のマスに入るもの: english (手本のフォントの英語, 既定)、japanese (日本語)、write (４本線。子どもが下の単語の枠から書き写す)</source>
        <translation>with --bingo, what a cell shows: english (the word in the model font, default), japanese (the prompt), write (handwriting lines; pupils copy from the word box below)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--bingo の1ページのカードの枚数 (既定 1。4 は A4 と B5 だけ)。間に切り取り線</source>
        <translation>with --bingo, cards a page (default 1; 4 only on A4 and B5), with lines to cut along</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--bingo で読み上げ用の用紙を付けない</source>
        <translation>with --bingo, leave out the caller&apos;s sheet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--%1 は --bingo と一緒に使います</source>
        <translation>--%1 goes with --bingo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--bingo は 3、4、5 のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--bingo takes 3, 4 or 5 (not &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--cards は %1 から %2 までの数です (&apos;%3&apos; ではなく)</source>
        <translation>--cards takes a number from %1 to %2 (not &apos;%3&apos;)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--cells は english、japanese、write のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--cells takes english, japanese or write (not &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--per-page は 1、2、4 のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--per-page takes 1, 2 or 4 (not &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--per-page %1: %2 の用紙には、カードは1ページに %3 枚までです (4 枚は A4 か B5 だけ)</source>
        <translation>--per-page %1: on %2 paper a page holds at most %3 cards (4 only on A4 or B5)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 は --bingo と一緒に使えません</source>
        <translation>--%1 cannot be used with --bingo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--copies は --bingo と一緒に使えません (同じカードが2枚ずつ印刷されます)。カードを増やすには --cards を使ってください (%1 枚まで、どれも違うカード)</source>
        <translation>--copies cannot be used with --bingo (every card would be printed twice). For more cards use --cards (up to %1, all different)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/platform/command_line.cpp" line="+12"/>
        <source>このヘルプを表示して終わる</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>バージョンを表示して終わる</source>
        <translation>show the version and exit</translation>
    </message>
</context>
<context>
    <name>EditorForm</name>
    <message>
        <location filename="../src/editor/editor_window.ui" line="+7"/>
        <source>データの編集</source>
        <translation>Edit word lists</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>【データの読み込み】</source>
        <translation>[ Open a word list ]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データのあるドライブを選択して下さい。</source>
        <translation>Choose the drive that holds the word lists.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データのあるフォルダを選択して下さい。</source>
        <translation>Choose the folder that holds the word lists.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ワードリストのファイル</source>
        <translation>Word list files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データを選択して下さい。</source>
        <translation>Choose a word list.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>【データの編集】</source>
        <translation>[ Edit the word list ]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ﾌｧｲﾙ名 ：</source>
        <translation>File:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイル名を入力して下さい。</source>
        <translation>Type the file name.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ﾌｧｲﾙ名の拡張子は、.txt または .dat にして下さい。</source>
        <translation>The file name must end in .txt or .dat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>並べ替え(&amp;K)</source>
        <translation>Shu&amp;ffle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データをランダムに並べ替えます。</source>
        <translation>Puts the ten pairs into a random order.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データを上のファイル名で保存します。</source>
        <translation>Saves the word list under the file name above.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上のファイル名のデータを削除します。</source>
        <translation>Deletes the word list with the file name above.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ワードリストの内容</source>
        <translation>Word list text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この画面で編集できます。</source>
        <translation>Edit the word list here.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>戻る(&amp;X)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>メイン画面に戻ります。</source>
        <translation>Goes back to the main window.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/atomic_write.cpp" line="+59"/>
        <source>ファイルを書き込めません: %1
(%2)</source>
        <translation>Cannot write the file: %1
(%2)</translation>
    </message>
    <message>
        <location line="+225"/>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>一時ファイルを作れません: %1</source>
        <translation>cannot create a temporary file: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+77"/>
        <source>%1 バイトのうち %2 バイトしか書き込めませんでした</source>
        <translation>only %2 of %1 bytes could be written</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+44"/>
        <source>置き換えたファイルのフォルダーを同期できません: %1</source>
        <translation>cannot sync the folder of the replaced file: %1</translation>
    </message>
    <message>
        <location filename="../src/platform/pdf_check.cpp" line="+76"/>
        <source>PDF の先頭 (%PDF-) がありません</source>
        <translation>the PDF&apos;s header (%PDF-) is missing</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF の終わり (%%EOF) がありません</source>
        <translation>the PDF&apos;s end (%%EOF) is missing</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF に startxref がありません</source>
        <translation>the PDF has no startxref</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PDF の startxref が正しくありません</source>
        <translation>the PDF&apos;s startxref is wrong</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>PDF の相互参照表が startxref の位置にありません</source>
        <translation>the PDF&apos;s cross-reference table is not where startxref points</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF のトレーラーに /Root がありません</source>
        <translation>the PDF&apos;s trailer has no /Root</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF のカタログに /Pages がありません</source>
        <translation>the PDF&apos;s catalogue has no /Pages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF のページ数が読めません</source>
        <translation>the PDF&apos;s page count cannot be read</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF のページ数が %1 ではなく %2 です</source>
        <translation>the PDF has %2 pages, not %1</translation>
    </message>
    <message>
        <location filename="../src/wordlist/file_io.cpp" line="+16"/>
        <location filename="../src/wordlist/reading.cpp" line="+58"/>
        <location line="+6"/>
        <source>ファイルを開けません: %1
(%2)</source>
        <translation>Cannot open the file: %1
(%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/wordlist/reading.cpp" line="+5"/>
        <location line="+14"/>
        <source>ファイルを読み込めません: %1
(%2)</source>
        <translation>Cannot read the file: %1
(%2)</translation>
    </message>
    <message>
        <location filename="../src/wordlist/reading.cpp" line="-61"/>
        <source>名前付きパイプ (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>デバイス</source>
        <translation>a device</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ソケット</source>
        <translation>a socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>フォルダー</source>
        <translation>a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊なファイル</source>
        <translation>a special file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ワードリストとして読めないファイルです: %1
(%2です。読み込めるのは普通のファイルだけです)</source>
        <translation>This file cannot be read as a word list: %1
(it is %2; only ordinary files can be read)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ワードリストとしては大きすぎるファイルです: %1
(%2 バイト以上あります。読み込めるのは %3 バイトまでです)</source>
        <translation>This file is too large for a word list: %1
(it has %2 bytes or more; at most %3 bytes can be read)</translation>
    </message>
    <message>
        <location filename="../src/editor/word_list_file.cpp" line="+25"/>
        <source>「%1」は %2 あります。
ワードリストは %3 までの小さなファイルなので、これはワードリストではありません。
ファイルは開いていません（何も変えていません）。</source>
        <translation>&quot;%1&quot; is %2.
A word list is a small file of at most %3, so this is not a word list.
The file was not opened (nothing was changed).</translation>
    </message>
</context>
<context>
    <name>FormsDialog</name>
    <message>
        <location filename="../src/window_parts/forms_dialog.cpp" line="+23"/>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>（A 版〜%1 版）</source>
        <translation>(forms A to %1)</translation>
    </message>
</context>
<context>
    <name>FormsDialogForm</name>
    <message>
        <location filename="../src/window_parts/forms_dialog.ui" line="+6"/>
        <source>版を分けて印刷</source>
        <translation>Print lettered forms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>版ごとに問題の順番を変えて印刷します。
A 版は今の順番のままです。</source>
        <translation>Each form prints the questions in its own order.
Form A keeps the current order.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>版の数(&amp;N):</source>
        <translation>&amp;Number of forms:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版の数</source>
        <translation>Number of forms</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>（A 版〜B 版）</source>
        <translation>(forms A to B)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+206"/>
        <location line="+28"/>
        <source>通常使うプリンタ ： </source>
        <translation>Default printer: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../src/window_parts/machine_look.h" line="+32"/>
        <source>うすい</source>
        <translation>light</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>こい</source>
        <translation>dark</translation>
    </message>
</context>
<context>
    <name>MainWindowForm</name>
    <message>
        <location filename="../src/shell/main_window.ui" line="+6"/>
        <source>ミロベラ&#x3000;Miro-VELA</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>印刷されるデータ</source>
        <translation>Word list to print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>印刷されるデータです。</source>
        <translation>The word list as it will be printed.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>【 ﾃﾞｰﾀの読み込み 】</source>
        <translation>[ Open a word list ]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データのあるドライブを選択して下さい。</source>
        <translation>Choose the drive that holds the word lists.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データのあるフォルダを選択して下さい。</source>
        <translation>Choose the folder that holds the word lists.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ワードリストのファイル</source>
        <translation>Word list files</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>データを選択して下さい。</source>
        <translation>Choose a word list.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>【 用紙への印刷 】</source>
        <translation>[ Print on paper ]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>用紙の選択</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>用紙１/実線・点線(&amp;1)</source>
        <translation>Sheet &amp;1 / four lines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙１（実線と点線の４本線）を選択します。</source>
        <translation>Chooses sheet 1 (four handwriting lines, solid and dotted).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>用紙２/実線(&amp;2)</source>
        <translation>Sheet &amp;2 / one line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙２（実線１本線）を選択します。</source>
        <translation>Chooses sheet 2 (one solid line).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>用紙３（なぞり書き）(&amp;3)</source>
        <translation>Sheet &amp;3 / tracing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙３（４本線に薄い手本をなぞり、横に書き写す）を選択します。</source>
        <translation>Chooses sheet 3 (trace the light model on the four handwriting lines, then copy it beside).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>練習用紙も印刷(&amp;L)</source>
        <translation>Pr&amp;actice page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>「練習用紙」も印刷します。</source>
        <translation>Also prints the practice page.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>解答の印刷</source>
        <translation>Answers</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>印刷しない(&amp;N)</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>解答は印刷しません。</source>
        <translation>Prints no answers.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>同じ用紙に印刷</source>
        <translation>Same sheet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>下部に印刷する(&amp;S)</source>
        <translation>At the botto&amp;m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙下部に解答を印刷します。</source>
        <translation>Prints the answers at the bottom of the sheet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>右側に印刷する(&amp;M)</source>
        <translation>At the &amp;right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙右部に解答を印刷します。</source>
        <translation>Prints the answers at the right of the sheet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>別紙に印刷</source>
        <translation>Separate sheet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>印刷する(&amp;Y)</source>
        <translation>Ans&amp;wer page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>別紙に解答を印刷します。</source>
        <translation>Prints the answers on a separate page.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>練習ﾌﾟﾘﾝﾄとして(&amp;B)</source>
        <translation>As a practi&amp;ce print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>別紙に「練習プリント」として解答を印刷します。</source>
        <translation>Prints the answers on a separate page as a practice print.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>氏名欄</source>
        <translation>Name field</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name/英単語用(&amp;W)</source>
        <translation>Name / Engl&amp;ish</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>２枚どり(&amp;U)</source>
        <translation>Two-&amp;up</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Namae/ﾛｰﾏ字用(&amp;R)</source>
        <translation>Namae / roma&amp;ji</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>用紙４(&amp;J)</source>
        <translation>Sheet &amp;4</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>用紙のサイズ</source>
        <translation>Paper si&amp;ze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A4(&amp;4)</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A5(&amp;5)</source>
        <translation>A5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B5(&amp;6)</source>
        <translation>B5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B6(&amp;7)</source>
        <translation>B6</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+55"/>
        <source>並べ替え(&amp;K)</source>
        <translation>&amp;Shuffle</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>データをランダムに並べ替えます。</source>
        <translation>Puts the ten pairs into a random order.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙に印刷します。</source>
        <translation>Prints the worksheet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ﾌｫﾝﾄ(&amp;A)</source>
        <translation>F&amp;ont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>印刷フォントを選択できます。</source>
        <translation>Chooses the print font.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ﾃﾞｰﾀ編集(&amp;D)</source>
        <translation>E&amp;dit word lists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データを編集します。</source>
        <translation>Edits word lists.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+45"/>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+1"/>
        <source>ツールバー</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ﾌｫﾝﾄ(&amp;F)</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>版を分けて印刷(&amp;M)...</source>
        <translation>Print &amp;lettered forms...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>画像で保存(&amp;G)...</source>
        <translation>Save as ima&amp;ges...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ﾃﾞｰﾀ編集(&amp;E)</source>
        <translation>&amp;Edit word lists</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>並べ替え</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ﾌｧｲﾙ]-[並べ替え]</source>
        <translation>[File]-[Shuffle]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ﾌｧｲﾙ]-[印刷]</source>
        <translation>[File]-[Print]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ﾌｫﾝﾄ</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ﾌｧｲﾙ]-[ﾌｫﾝﾄ]</source>
        <translation>[File]-[Font]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ﾃﾞｰﾀ編集</source>
        <translation>Edit word lists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[編集]-[ﾃﾞｰﾀ編集]</source>
        <translation>[Edit]-[Edit word lists]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ﾌｧｲﾙ]-[終了]</source>
        <translation>[File]-[Exit]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ﾍﾙﾌﾟ]-[ﾍﾙﾌﾟ]</source>
        <translation>[Help]-[Help]</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>用紙４（文を書く：英文を書き写す・並べかえる・例文を参考に書く）を選択します。</source>
        <translation>Chooses sheet 4 (sentences: copy an English sentence, put its words in order, or write one&apos;s own after a model).</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+10"/>
        <source>用紙４の書き方</source>
        <translation>Sheet 4 task</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>用紙４の書き方を選択します。</source>
        <translation>Chooses what sheet 4 asks of each sentence.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き写す</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>並べかえ</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>例文で書く</source>
        <translation>Your own</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>ビンゴカード(&amp;B)...</source>
        <translation>&amp;Bingo cards...</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../src/app/app_flow.h" line="+28"/>
        <source>すでに実行されています</source>
        <translation>Miro-VELA is already running.</translation>
    </message>
    <message>
        <location filename="../src/editor/word_list_file.h" line="+9"/>
        <source>データを保存しますか？</source>
        <translation>Save the word list?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>データを削除していいですか？</source>
        <translation>Delete the word list?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パスが見つからないか、保存するファイル名が正しくありません</source>
        <translation>The folder was not found, or the file name to save under is not right.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>編集中のワードリストは保存されていません。破棄しますか？</source>
        <translation>The word list you are editing has not been saved. Discard it?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パスが見つからないか、削除するファイル名が正しくありません</source>
        <translation>The folder was not found, or the file name to delete is not right.</translation>
    </message>
    <message>
        <location filename="../src/job/print_command.h" line="+28"/>
        <source>印刷するデータが読み込まれていないか、キャンセルボタンが押されたため、印刷を中止しました。</source>
        <translation>Printing stopped: no word list is loaded, or Cancel was pressed.</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window.h" line="+35"/>
        <source>終了しますか？
</source>
        <translation>Exit Miro-VELA?
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../src/shell/small_windows.h" line="+29"/>
        <source>しばらくお待ち下さい...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/wordlist/loading.h" line="+11"/>
        <source>ワードリストを読み込めませんでした。</source>
        <translation>The word list could not be read.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ワードリストは読み込めましたが、その写し（作業ファイル）を書き込めませんでした。このままでは印刷できません。</source>
        <translation>The word list was read, but its working copy could not be written. It cannot be printed like this.</translation>
    </message>
    <message>
        <location filename="../src/wordlist/reordering.h" line="+17"/>
        <source>並べ替えるデータが読み込まれていません</source>
        <translation>No word list is loaded to shuffle.</translation>
    </message>
    <message>
        <location filename="../src/platform/translated.h" line="+19"/>
        <source>mirovela</source>
        <translation>Miro-VELA</translation>
    </message>
</context>
<context>
    <name>Overflow</name>
    <message>
        <location filename="../src/job/overflow_check.cpp" line="+30"/>
        <source>見出し</source>
        <translation>heading</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>問題%1</source>
        <translation>question %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>答え%1</source>
        <translation>answer %1</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>答えが文のため、用紙４（文）として確かめています</source>
        <translation>The answers are sentences: checked as for sheet 4</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1行目（%2）</source>
        <translation>line %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>枠に入らない行：%1</source>
        <translation>
            <numerusform>Line that does not fit: %1</numerusform>
            <numerusform>Lines that do not fit: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>次の答えは長いため、用紙３で手本の横に書き写す場所が足りません（そのまま印刷します）：%1</source>
        <translation>
            <numerusform>This answer is too long to leave room for a copy beside the model on sheet 3 (it is printed as it is): %1</numerusform>
            <numerusform>These answers are too long to leave room for a copy beside the model on sheet 3 (they are printed as they are): %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1行目「%2」</source>
        <translation>line %1 &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>次の文は長いため、用紙４の２段の４本線に入りません（３段目以降に続けて印刷します）：%1</source>
        <translation>
            <numerusform>This sentence is too long for two handwriting lines on sheet 4 (it goes on over a third and more): %1</numerusform>
            <numerusform>These sentences are too long for two handwriting lines on sheet 4 (they go on over a third and more): %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1行目</source>
        <translation>line %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>{ } の組が合わない行：%1（用紙４の空所は1つの文に1つ、{apples/bananas} と書きます）</source>
        <translation>Braces that do not pair up: %1 (sheet 4 takes one blank per sentence, written {apples/bananas})</translation>
    </message>
</context>
<context>
    <name>PageImages</name>
    <message>
        <location filename="../src/job/page_image_files.cpp" line="+48"/>
        <source>読み返した内容が書いた画像と違います</source>
        <translation>what was read back differs from the image written</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG 画像として読み返せません（途中で切れているか壊れています）</source>
        <translation>it cannot be read back as a PNG image (it is cut short or damaged)</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <location filename="../src/job/print_command.cpp" line="+139"/>
        <source>印刷するページの範囲（%1〜%2ページ）にページがありません。この印刷は%3ページです。</source>
        <translation>
            <numerusform>There are no pages in the range asked for (pages %1 to %2). This print has %3 page.</numerusform>
            <numerusform>There are no pages in the range asked for (pages %1 to %2). This print has %3 pages.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintDialogTarget</name>
    <message>
        <location filename="../src/window_parts/dialog_ports.cpp" line="+177"/>
        <source>末尾のページ（%1）が先頭のページ（%2）より前です。
ページの範囲を直してください。</source>
        <translation>The last page (%1) comes before the first page (%2).
Please correct the page range.</translation>
    </message>
</context>
<context>
    <name>PrintFailure</name>
    <message>
        <location filename="../src/printing/printer_module_loader.cpp" line="+19"/>
        <source>%1: プリンターで印刷する部分を読み込めませんでした（%2）</source>
        <translation>%1: the part that prints to printers could not be loaded (%2)</translation>
    </message>
    <message>
        <location filename="../src/job/print_command.cpp" line="+101"/>
        <source>印刷するワードリストがありません</source>
        <translation>the job has no word list</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/printing/job_input.cpp" line="+29"/>
        <source>%1: %2行目がありません。このファイルは%3行です</source>
        <translation>
            <numerusform>%1: line %2 is missing; the file has %3 line</numerusform>
            <numerusform>%1: line %2 is missing; the file has %3 lines</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/printing/pdf_surface.cpp" line="+116"/>
        <source>PDF のファイル名がありません</source>
        <translation>no file was named for the PDF</translation>
    </message>
    <message>
        <location filename="../src/printing/painter_surface.cpp" line="+113"/>
        <source>プリンター %1 で印刷を始められませんでした</source>
        <translation>the printer %1 could not start the job</translation>
    </message>
    <message>
        <location filename="../src/printing/pdf_surface.cpp" line="+9"/>
        <source>%1: PDF を書き始められませんでした</source>
        <translation>%1: the PDF could not be started</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>プリンター %1 で新しいページを始められませんでした</source>
        <translation>the printer %1 could not start a new page</translation>
    </message>
    <message>
        <location filename="../src/printing/painter_surface.cpp" line="+16"/>
        <source>プリンター %1 で印刷を終えられませんでした</source>
        <translation>the printer %1 could not finish the job</translation>
    </message>
    <message>
        <location filename="../src/printing/pdf_surface.cpp" line="+21"/>
        <source>%1: PDF にページを加えられませんでした</source>
        <translation>%1: the PDF could not take another page</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: PDF を書き終えられませんでした</source>
        <translation>%1: the PDF could not be finished</translation>
    </message>
    <message>
        <location filename="../src/printing/recording_surface.cpp" line="+97"/>
        <source>プリンターでエラーが起きました</source>
        <translation>the printer failed</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <location filename="../src/window_parts/dialog_ports.cpp" line="+88"/>
        <source>印刷プレビュー</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>SentenceBraces</name>
    <message>
        <location filename="../src/wordlist/sentence_braces.cpp" line="+54"/>
        <source>{ と } の組が合いません。{ } を除いて印刷します</source>
        <translation>its { and } do not pair up; it prints without them</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>{ } の中に { があります。{ } を除いて印刷します</source>
        <translation>a { stands inside { }; it prints without the braces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>空所は1つの文に1つです。2つ目からは最初の語を印刷します</source>
        <translation>a sentence has one blank; the others print their first choice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>{ } の中に語がありません。{ } を除いて印刷します</source>
        <translation>its { } hold no word; it prints without them</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1行目（%2）</source>
        <translation>line %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>{ } が空所にならない文（空所は {apples/bananas} のように1つの文に1つ書きます）：%1</source>
        <translation>
            <numerusform>A sentence whose braces make no blank (write one blank a sentence, as {apples/bananas}): %1</numerusform>
            <numerusform>Sentences whose braces make no blank (write one blank a sentence, as {apples/bananas}): %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SentenceSheet</name>
    <message>
        <location filename="../src/layouts/sentence_sheet.cpp" line="+519"/>
        <source>%1行目「%2」</source>
        <translation>line %1 &quot;%2&quot;</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>次の語は４本線の幅より長いため、小さくするか途中で切って次の段に続けて印刷します：%1</source>
        <translation>
            <numerusform>This word is wider than the handwriting lines; it prints smaller, or broken onto the next line: %1</numerusform>
            <numerusform>These words are wider than the handwriting lines; they print smaller, or broken onto the next line: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <location filename="../src/shell/splash_window.ui" line="+19"/>
        <source>ミロベラ</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Miro-VELA</source>
        <translation>Miro-VELA</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>英単語ワークシート印刷</source>
        <translation>English-vocabulary worksheets</translation>
    </message>
</context>
<context>
    <name>StaffFit</name>
    <message>
        <location filename="../src/layouts/four_line_sheet.cpp" line="+64"/>
        <source>用紙１</source>
        <translation>sheet 1</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>練習の見出し</source>
        <translation>the practice heading</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>練習の罫線 %1 段目</source>
        <translation>practice row %1</translation>
    </message>
    <message>
        <location filename="../src/layouts/practice_pages.cpp" line="+68"/>
        <source>練習用紙</source>
        <translation>practice page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 段目</source>
        <translation>row %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>練習プリント</source>
        <translation>practice print</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/layouts/staff_fit.cpp" line="+17"/>
        <source>%1: 罫線が高いため %2 を下へずらしました。</source>
        <translation>
            <numerusform>%1: the handwriting lines are tall, so %2 moved down.</numerusform>
            <numerusform>%1: the handwriting lines are tall, so %2 moved down.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: 罫線が高いため %2 は用紙に入らず、印刷しません。</source>
        <translation>
            <numerusform>%1: the handwriting lines are tall, so %2 does not fit on the paper and is not printed.</numerusform>
            <numerusform>%1: the handwriting lines are tall, so %2 do not fit on the paper and are not printed.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/layouts/four_line_sheet.cpp" line="-7"/>
        <source>答え合わせの見出しと答え</source>
        <translation>the answers&apos; heading and the answers</translation>
    </message>
    <message>
        <location filename="../src/layouts/staff_fit.cpp" line="+23"/>
        <source>%1: 罫線が高いため答えが用紙の下に入りきらないので、答えは全部、別紙（答えのページ）に印刷します。</source>
        <translation>%1: the handwriting lines are tall, so the answers do not all fit at the foot of the page; all of them are printed on a separate answer page.</translation>
    </message>
    <message>
        <location filename="../src/layouts/trace_sheet.cpp" line="+122"/>
        <source>用紙３</source>
        <translation>sheet 3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: 10段の罫線が用紙に入らないため、中の帯を %2 mm ではなく %3 mm で印刷します。</source>
        <translation>%1: ten rows of handwriting lines with that middle band do not fit on the paper, so the middle band is printed %3 mm high instead of %2 mm.</translation>
    </message>
</context>
<context>
    <name>StaffStyle</name>
    <message>
        <location filename="../src/printing/staff_style.cpp" line="+57"/>
        <source>等間隔（中学校）</source>
        <translation>Even (junior high)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>小学校（5:9:5）</source>
        <translation>Elementary (5:9:5)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>自由</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../src/app/sheet_options.cpp" line="+118"/>
        <source>1:1:1、5:9:5、または3つの帯の高さ (mm) T:M:B です</source>
        <translation>must be 1:1:1, 5:9:5 or three band heights in mm as T:M:B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; はミリメートルの数ではありません</source>
        <translation>&apos;%1&apos; is not a number of millimetres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>中の帯は %1〜%2 mm です</source>
        <translation>the middle band must be %1 to %2 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>上と下の帯は %1〜%2 mm です</source>
        <translation>the top and bottom bands must be %1 to %2 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--band は --staff T:M:B と一緒に使えません (中の帯の高さはそこで決まります)</source>
        <translation>--band cannot be used with --staff T:M:B, which gives the middle band itself</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--band は %1〜%2 mm の高さです (&apos;%3&apos; ではなく)</source>
        <translation>--band must be a height from %1 to %2 mm, not &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--baseline は black、red、blue のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--baseline must be black, red or blue, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/printing/staff_style.cpp" line="+143"/>
        <source>基線 太線</source>
        <translation>thick baseline</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>基線 赤</source>
        <translation>red baseline</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>基線 青</source>
        <translation>blue baseline</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>罫線: %1</source>
        <translation>Lines: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中段 %1 mm</source>
        <translation>middle %1 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&#x3000;</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>StaffStyleDialog</name>
    <message>
        <location filename="../src/window_parts/staff_style_dialog.cpp" line="+97"/>
        <source>罫線</source>
        <translation>Handwriting lines</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>太線（黒）</source>
        <translation>thick (black)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>線の間隔(&amp;R)</source>
        <translation>Line &amp;spacing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上の段(&amp;T)</source>
        <translation>&amp;Top band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中の段（B5）(&amp;M)</source>
        <translation>&amp;Middle band (B5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下の段(&amp;U)</source>
        <translation>&amp;Bottom band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>基線(&amp;L)</source>
        <translation>Base&amp;line</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../src/platform/system_reason.cpp" line="+21"/>
        <source>ファイルやフォルダーがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この操作をする権限がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この操作は許可されていません</source>
        <translation>this is not allowed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>読み取り専用の場所なので書き込めません</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ディスクの使用量の上限を超えています</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ファイルではなくフォルダーです</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>途中の名前がフォルダーではありません</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>同じ名前のものが既にあります</source>
        <translation>something with that name already exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>フォルダーが空ではありません</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>読み書きの途中でエラーが起きました</source>
        <translation>an input/output error occurred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>使用中です</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>別のドライブへは移せません</source>
        <translation>it cannot be moved to another drive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>リンクがたどれません</source>
        <translation>too many levels of links</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>装置が見つかりません</source>
        <translation>no such device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正しくない値です</source>
        <translation>invalid argument</translation>
    </message>
</context>
<context>
    <name>TablePaste</name>
    <message>
        <location filename="../src/wordlist/table_paste.cpp" line="+19"/>
        <source>貼り付けられる表がありません。
表計算ソフトで、日本語と英語の２列（または単元を加えた３列）を選んでコピーしてから、もう一度選んでください。</source>
        <translation>There is no table to paste.
In the spreadsheet, select the Japanese and English columns (and the unit, if you like), copy them, then choose this again.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>表の%1組のうち、最初の%2組を入れました。</source>
        <translation>The table has %1 pairs; the first %2 were put in.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>表は%1組なので、残りの%2組は空いています。</source>
        <translation>
            <numerusform>The table has %1 pair; places left empty: %2.</numerusform>
            <numerusform>The table has %1 pairs; places left empty: %2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>使わなかった行：%1</source>
        <translation>Rows left out: %1</translation>
    </message>
</context>
<context>
    <name>WordBank</name>
    <message>
        <location filename="../src/wordlist/bank_draw.cpp" line="+80"/>
        <source>単元「%1」はありません (この表の単元: %2)</source>
        <translation>There is no unit &quot;%1&quot; (the bank&apos;s units: %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <source>単元の語が %1 組しかありません (%2 組いります)</source>
        <translation>
            <numerusform>The unit has only %1 pair (%2 are needed)</numerusform>
            <numerusform>The unit has only %1 pairs (%2 are needed)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/wordlist/word_bank.cpp" line="+102"/>
        <source>引用符 (&quot;) が閉じられていません</source>
        <translation>a quote (&quot;) is not closed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>列が1つしかありません (区切りは , ; タブのどれかです)</source>
        <translation>only one column (the separator is a comma, semicolon or tab)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>日本語が空です</source>
        <translation>the Japanese is empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>英語が空です</source>
        <translation>the English is empty</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>文字として読めないバイトがあります</source>
        <translation>bytes that cannot be read as text</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>%1 行目: %2</source>
        <translation>row %1: %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/wordlist/bank_draw.cpp" line="-8"/>
        <source>前の単元の語が %1 組なので、復習は %1 組にします (%2 組の指定でした)</source>
        <translation>
            <numerusform>Earlier units hold only %1 pair, so %1 is review (%2 were asked for)</numerusform>
            <numerusform>Earlier units hold only %1 pairs, so %1 are review (%2 were asked for)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/wordlist/word_bank.cpp" line="-22"/>
        <source>単語の表として読めないファイルです: %1
(%2 行のうち %3 行が表の行ではありません。表計算ソフトで「CSV UTF-8 (コンマ区切り)」を選んで保存してください)</source>
        <translation>This file cannot be read as a word bank: %1
(%3 of its %2 rows are not rows of a table. Save it from the spreadsheet as &quot;CSV UTF-8 (Comma delimited)&quot;)</translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>ほかに %1 行、使わない行があります</source>
        <translation>
            <numerusform>%1 more row left out</numerusform>
            <numerusform>%1 more rows left out</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/wordlist/bank_sentences.cpp" line="+42"/>
        <source>この単語表には例文の列 (例文/sentence) がありません。用紙４は例文の列の文を印刷します</source>
        <translation>This word bank has no sentence column (例文/sentence); sheet 4 prints the sentences of that column</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>。用紙４は、例文の列 (例文/sentence) に文のある行だけを使います</source>
        <translation>. Sheet 4 uses only the rows with a sentence in the sentence column (例文/sentence)</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message numerus="yes">
        <location filename="../src/wordlist/editable_word_list.cpp" line="+41"/>
        <source>%1行目</source>
        <translation>
            <numerusform>line %1</numerusform>
            <numerusform>lines %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ほか（全%1行）</source>
        <translation> and others (%1 lines in all)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1に、文字として読み込めないバイトがあります（「%2」の所）。
「%2」を消すか書き換えるまで、保存はできません。</source>
        <translation>%1 has bytes that cannot be read as text (shown as &quot;%2&quot;).
It cannot be saved until each &quot;%2&quot; is deleted or rewritten.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>%1行目に、読み込めなかったバイト（「%2」の所）が残っています。
「%2」を消すか書き換えてから保存してください。ファイルは保存していません。</source>
        <translation>Line %1 still has bytes that could not be read (shown as &quot;%2&quot;).
Delete or rewrite each &quot;%2&quot;, then save. The file has not been saved.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1行目の「%2」は %3 で保存できない文字です。
この文字を消すか書き換えてから保存してください。ファイルは保存していません。</source>
        <translation>&quot;%2&quot; on line %1 cannot be saved in %3.
Delete or rewrite this character, then save. The file has not been saved.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/wordlist/line_count.cpp" line="+22"/>
        <source>%1行ではありません（%2行）</source>
        <translation>
            <numerusform>Not %1 lines (%2 line)</numerusform>
            <numerusform>Not %1 lines (%2 lines)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/wordlist/loading.cpp" line="+52"/>
        <source>%1 を削除できませんでした: %2</source>
        <translation>Could not delete %1: %2</translation>
    </message>
</context>
<context>
    <name>editor::EditorWindow</name>
    <message>
        <location filename="../src/editor/editor_window.cpp" line="+163"/>
        <source>表から貼り付け(&amp;T)</source>
        <translation>Paste from a &amp;table</translation>
    </message>
    <message numerus="yes">
        <location line="+222"/>
        <source>表から%1組を貼り付けました。</source>
        <translation>
            <numerusform>Pasted %1 pair from the table.</numerusform>
            <numerusform>Pasted %1 pairs from the table.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+33"/>
        <source>「%1」を保存しました。</source>
        <translation>Saved &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>「%1」を削除しました。</source>
        <translation>Deleted &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="-41"/>
        <source>残りの場所にあった前の%1組は消しました。元に戻すには Ctrl+Z を押してください。</source>
        <translation>
            <numerusform>%1 earlier pair in the place left over was cleared. Press Ctrl+Z to bring it back.</numerusform>
            <numerusform>The %1 earlier pairs in the places left over were cleared. Press Ctrl+Z to bring them back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>job::Forms</name>
    <message numerus="yes">
        <location filename="../src/job/forms.cpp" line="+30"/>
        <source>%1行しかないため、並べ替えられません（%2行が要ります）</source>
        <translation>
            <numerusform>The list has only %1 line, so it cannot be re-ordered (%2 lines are needed).</numerusform>
            <numerusform>The list has only %1 lines, so it cannot be re-ordered (%2 lines are needed).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>job::PrintCommand</name>
    <message>
        <location filename="../src/app/duplicator_options.cpp" line="+143"/>
        <location filename="../src/job/print_command.cpp" line="+183"/>
        <source>手本用のフォント「%1」が見つからないため、手本を印刷用のフォント（%2）で印刷します。</source>
        <translation>The model font &quot;%1&quot; is not installed, so the models are printed in the print font (%2).</translation>
    </message>
</context>
<context>
    <name>mirovela</name>
    <message>
        <location filename="../src/app/main.cpp" line="+46"/>
        <source>詳しくは &apos;%1 --help&apos; を見てください。</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>FOLDER は一つだけ指定できます</source>
        <translation>give at most one FOLDER</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>ミロベラ Miro-VELA: 英単語ワークシートを印刷する</source>
        <translation>Miro-VELA: English-vocabulary worksheets</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>このフォルダーを開く (既定: 前回選んだフォルダー)</source>
        <translation>open on this folder (default: the last folder chosen)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ウィンドウを表示する画面がありません（DISPLAY も WAYLAND_DISPLAY もありません）。デスクトップから起動してください。PDF を作るには mirovela-print を使ってください。</source>
        <translation>no screen to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from the desktop, or use mirovela-print to make a PDF.</translation>
    </message>
</context>
<context>
    <name>mirovela-print</name>
    <message>
        <location filename="../src/app/duplicator_options.cpp" line="-77"/>
        <source>罫線の太さ: fine (既定、細い線) か bold (印刷機で消えない太い線: 細い線も 0.12 mm 以上、点線は短い破線、基線 0.35 mm 以上、枠 0.2 mm 以上。位置は同じ)</source>
        <translation>the pens of the lines: fine (default, as designed) or bold (for a duplicator, which drops hairlines: thin lines at least 0.12 mm, dotted lines as short dashes, the baseline at least 0.35 mm, frames at least 0.2 mm; the same places)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>用紙3の手本: grey (既定、うすい灰色)、outline (黒い中抜きの字)、dots (黒い点線の字)。outline と dots は印刷機でも消えない</source>
        <translation>sheet 3&apos;s models: grey (default, light grey), outline (black hollow letters) or dots (black dotted letters); outline and dots come through a duplicator</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>grey の手本の明るさ (%)、%1〜%2 (既定 %3。小さいほど濃い)</source>
        <translation>the lightness of grey models in percent, %1-%2 (default %3; smaller is darker)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ワードリストの代わりに、印刷機の試し刷りのページを1枚印刷する (灰色・線の太さ・手本・4本線の見本。-o がなければ %1)</source>
        <translation>print the duplicator test page instead of word lists (greys, line widths, models and handwriting lines, each labelled; %1 without -o)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--lines は fine か bold です (&apos;%1&apos; ではなく)</source>
        <translation>--lines must be fine or bold, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--model-style は grey、outline、dots のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--model-style must be grey, outline or dots, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--model-grey は %1 から %2 までの数です (&apos;%3&apos; ではなく)</source>
        <translation>--model-grey must be a number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--model-grey は --model-style grey の手本の明るさです</source>
        <translation>--model-grey is the lightness of --model-style grey models</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--test-page はワードリストなしで使います (試し刷りのページだけを印刷します)</source>
        <translation>--test-page takes no word lists (it prints the test page alone)</translation>
    </message>
    <message>
        <location filename="../src/app/print_main.cpp" line="+62"/>
        <source>詳しくは &apos;%1 --help&apos; を見てください。</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <location filename="../src/app/bingo_options.cpp" line="-87"/>
        <location filename="../src/app/duplicator_options.cpp" line="+20"/>
        <location line="+7"/>
        <location filename="../src/app/print_main.cpp" line="+9"/>
        <source>印刷を中止しました。</source>
        <translation>Printing stopped.</translation>
    </message>
    <message>
        <location filename="../src/app/duplicator_options.cpp" line="-103"/>
        <location filename="../src/app/print_main.cpp" line="+32"/>
        <source>%1 という名前のプリンターはありません</source>
        <translation>no printer named %1 is installed</translation>
    </message>
    <message>
        <location filename="../src/app/print_main.cpp" line="+50"/>
        <source>どの PDF も変更していません。</source>
        <translation>No PDF was changed.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>新しくなった PDF:</source>
        <translation>PDFs replaced:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>元のままの PDF:</source>
        <translation>PDFs left as they were:</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>%1 ほか %n 件</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ミロベラのワードリストをワークシートとして PDF ファイルかプリンターに印刷します。</source>
        <translation>Prints Miro-VELA word lists as worksheets, to PDF files or a printer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべてのリストのページを一つの PDF ファイルに書く (既定: 各 WORDLIST の隣に、拡張子を .pdf に替えた PDF を一つずつ)</source>
        <translation>write one PDF file with every list&apos;s pages (default: one PDF beside each WORDLIST, its extension replaced by .pdf)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF を書かずにそのプリンターで印刷する (一つのジョブ)</source>
        <translation>print on that printer instead of writing a PDF (one job)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙の種類: 1 (4線, 既定)、2 (1線)、3 (4線の上のうすい手本をなぞって写す)、4 (文を書く)</source>
        <translation>sheet: 1 (four handwriting lines, default), 2 (one line), 3 (grey models to trace on handwriting lines and copy) or 4 (sentences)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>答えの位置 (既定 none)。bottom は用紙1、right は用紙2 で使う</source>
        <translation>where the answers go (default none); bottom needs sheet 1, right needs sheet 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>白紙の練習ページを加える</source>
        <translation>add the blank practice page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前欄の見出し (既定 Name)</source>
        <translation>label of the name field (default Name)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用紙の大きさ (既定 A4。B5、B6、B4 は JIS の大きさ)</source>
        <translation>paper (default A4; B5, B6 and B4 are the JIS sizes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>先に10組を無作為に並べ替える (--forms では A 版も)。ファイルは変えない</source>
        <translation>put the ten pairs into a random order first (with --forms, form A too); the file is not changed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>各リストを A, B, C… の N 版 (2〜26) で印刷する: A 版はリストの順、ほかの版はそれぞれ別の順。--answers page では、リストの各版の答えのページが用紙のあとにまとめて続く</source>
        <translation>print N lettered forms (2-26) of each list: form A in the list&apos;s order, every further form in its own; with --answers page the answer pages of a list&apos;s forms follow its sheets together</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>用紙3の手本のフォント (既定 Andika。または &quot;Klee One&quot;)</source>
        <translation>font of sheet 3&apos;s models (default Andika; or &quot;Klee One&quot;)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部数 (既定 1)。PDF にはジョブが N 回入る</source>
        <translation>number of copies (default 1); a PDF holds the job N times</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4線の帯の高さ 上:中:下: 1:1:1 (等分, 既定)、5:9:5 (小学校)、または B5 での3つの高さ (mm)</source>
        <translation>spacing of the handwriting lines, as the heights of the top, middle and bottom bands: 1:1:1 (even, default), 5:9:5 (elementary) or three heights in mm at B5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B5 での中の帯の高さ (mm, 4〜10, 既定 5。初めての子には 7)。用紙に合わせて拡大縮小する</source>
        <translation>middle band height in mm at B5, 4-10 (default 5; 7 for beginners), scaled with the paper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4線の基線: 太い黒 (既定)、赤、青</source>
        <translation>the baseline of the handwriting lines: thick black (default), red or blue</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>印刷するワードリスト (それぞれ23行)。この順に印刷する</source>
        <translation>the word lists to print (23 lines each), in this order</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 に値がありません</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ワードリストが指定されていません</source>
        <translation>no word list given</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--sheet は 1、2、3、4 のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--sheet must be 1, 2, 3 or 4, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--answers は none、bottom、right、page、practice のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--answers must be none, bottom, right, page or practice, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--answers %1 は --sheet 3 と一緒に使えません: その4線にはもう答えが見えています</source>
        <translation>--answers %1 cannot be used with --sheet 3: its handwriting lines already show the answers</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--answers bottom は --sheet 1 と一緒に使います</source>
        <translation>--answers bottom needs --sheet 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--answers right は --sheet 2 と一緒に使います</source>
        <translation>--answers right needs --sheet 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--model-font にはフォントの名前が要ります</source>
        <translation>--model-font needs a font family</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--name は Name か Namae です (&apos;%1&apos; ではなく)</source>
        <translation>--name must be Name or Namae, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--paper は A4、A5、B5、B6、B4、A3 のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--paper must be A4, A5, B5, B6, B4 or A3, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>--copies は 1 から 999 までの数です (&apos;%1&apos; ではなく)</source>
        <translation>--copies must be a number from 1 to 999, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--forms は %1 から %2 までの数です (&apos;%3&apos; ではなく)</source>
        <translation>--forms must be a number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--seed は 0 以上の整数です (&apos;%1&apos; ではなく)</source>
        <translation>--seed must be a whole number, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--output と --printer は一緒に使えません</source>
        <translation>--output and --printer cannot be used together</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>印刷用のフォント「%1」が見つからないため、%2 で印刷します。</source>
        <translation>The print font &quot;%1&quot; is not installed, so the job is printed in %2.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 と %2 がどちらも %3-1.png として書かれてしまいます</source>
        <translation>%1 and %2 would both be written as %3-1.png</translation>
    </message>
    <message>
        <location filename="../src/app/bingo_options.cpp" line="+192"/>
        <location filename="../src/app/print_main.cpp" line="+7"/>
        <source>%1: フォルダーがありません。</source>
        <translation>%1: no such folder.</translation>
    </message>
    <message>
        <location filename="../src/app/print_main.cpp" line="+12"/>
        <source>%1 と %2 がどちらも %3 に印刷されてしまいます。--output を使ってください</source>
        <translation>%1 and %2 would both be printed to %3; use --output</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+60"/>
        <source>PDF がワードリストそのものを置き換えてしまいます。別の --output を選んでください</source>
        <translation>the PDF would replace the word list itself; choose another --output</translation>
    </message>
    <message>
        <location line="-263"/>
        <source>印刷のフォント (既定 &quot;ＭＳゴシック&quot;)。どの言語の名前でも見つかる。ないときはそう知らせて既定で印刷する</source>
        <translation>print font (default &quot;ＭＳゴシック&quot;), found under any of its names, in any language; one that is not installed is said, and the default is used</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--shuffle、--forms、--bank、--bingo、--sentence order の無作為な順を N から作る: 同じ N なら同じ順になる</source>
        <translation>draw the random orders of --shuffle, --forms, --bank, --bingo and --sentence order from N: the same N gives the same orders</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>--seed は、順を無作為に決める --shuffle、--forms、--bank、--bingo、--sheet 4 --sentence order のどれかと一緒に使います</source>
        <translation>--seed goes with an option that draws a random order: --shuffle, --forms, --bank, --bingo or --sheet 4 --sentence order</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--split は単語表を単元ごとのワードリストに分けて書くだけです</source>
        <translation>--split only cuts the word bank into one word list per unit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>試し刷りのページは線の太さ・手本・4線の見本をすべて印刷し、ほかに --paper、--baseline、--model-font、--copies、-o、-P だけを使います</source>
        <translation>the test page prints every line weight, model look and handwriting-line sample itself, and takes only --paper, --baseline, --model-font, --copies, -o and -P</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+27"/>
        <location line="+62"/>
        <source>%1 はすでにあり、PDF ではないため置き換えません。別の --output を選んでください</source>
        <translation>%1 is there and is not a PDF; it is not replaced: choose another --output</translation>
    </message>
    <message>
        <location filename="../src/app/sheet_options.cpp" line="-52"/>
        <source>２枚どりは用紙が A5、B6、B5、A4 のときだけ使えます（A5 は A4 に、B6 は B5 に、B5 は B4 に、A4 は A3 に２枚並べます）。B4 と A3 を並べる用紙はありません。</source>
        <translation>Two-up works only with A5, B6, B5 or A4 paper (two A5 pages go on A4, two B6 on B5, two B5 on B4, two A4 on A3). There is no paper to put two B4 or A3 pages on.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>２枚どり：半分の大きさのページを２枚、倍の大きさの用紙１枚に横向きに並べる（A4 に A5、B5 に B6、B4 に B5、A3 に A4）。切り取り線の点線付き。どのページも２回。--forms では A 版の横に B 版、C 版の横に D 版、答えはその後。--two-up=pages（または --two-up pages）はジョブのページを順に２枚ずつ並べる</source>
        <translation>two half-size pages side by side on one sheet of the double paper, landscape (A5 on A4, B6 on B5, B5 on B4, A4 on A3), with a dashed line to cut along: every page twice; with --forms form A beside B, C beside D, the keys after them; --two-up=pages (or --two-up pages) puts the job&apos;s pages in pairs as they come</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PDF の代わりに、各ページを PNG 画像としてフォルダー FOLDER に書く：LIST-1.png、LIST-2.png ...（--forms では LIST-A-1.png ...）。白黒の濃淡、基線が赤か青ならその色も。--two-up では用紙１枚に１画像</source>
        <translation>write each page as a PNG into FOLDER instead of a PDF: LIST-1.png, LIST-2.png ... (with --forms LIST-A-1.png ...); greyscale, with the baseline&apos;s colour when it is red or blue; with --two-up one image a sheet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--png の画像の解像度、%1〜%2（既定 %3）</source>
        <translation>with --png, the images&apos; resolution, %1-%2 (default %3)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>--two-up に付けられる値は pages だけです (&apos;%1&apos; ではなく)</source>
        <translation>--two-up takes no value but pages, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--dpi は --png と一緒にだけ使います</source>
        <translation>--dpi is only used with --png</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--dpi は %1 から %2 までの数です (&apos;%3&apos; ではなく)</source>
        <translation>--dpi must be a number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--png にはフォルダーが要ります</source>
        <translation>--png needs a folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--png は PDF や印刷の代わりに画像を書きます。--output や --printer とは一緒に使えません</source>
        <translation>--png writes images instead of a PDF or a print: it cannot be used with --output or --printer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--copies は --png と一緒に使えません。画像は何部印刷しても１ページです</source>
        <translation>--copies cannot be used with --png: an image is one page, however often it is printed</translation>
    </message>
    <message>
        <location filename="../src/app/print_main.cpp" line="-189"/>
        <source>--answers %1 は --sheet 4 と一緒に使えません: 文の答えは page か practice です</source>
        <translation>--answers %1 cannot be used with --sheet 4: a sentence&apos;s answers go on a page or a practice print</translation>
    </message>
    <message>
        <location filename="../src/app/sentence_options.cpp" line="+24"/>
        <source>用紙4の文の練習: copy (うすい手本を書き写す, 既定)、order (ばらばらの語を並べかえて書く)、frame ({a/b} の空所のある例文を参考に自分の文を書く)</source>
        <translation>sheet 4&apos;s task: copy (copy a grey model, default), order (write the shuffled words in order) or frame (write one&apos;s own sentence after a model with a {a/b} blank)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>用紙4の copy で、手本の下に書き写す4線の段数 (1〜3, 既定 1)</source>
        <translation>with sheet 4&apos;s copy, the handwriting lines under each model to copy it on (1-3, default 1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>--%1 は --sheet 4 と一緒に使います</source>
        <translation>--%1 goes with --sheet 4</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>--sentence は copy、order、frame のどれかです (&apos;%1&apos; ではなく)</source>
        <translation>--sentence must be copy, order or frame, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--copy-lines は 1 から 3 までの数です (&apos;%1&apos; ではなく)</source>
        <translation>--copy-lines must be a number from 1 to 3, not &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--copy-lines は --sentence copy か frame と一緒に使います (order では書く4線は1段です)</source>
        <translation>--copy-lines goes with --sentence copy or frame (order has one handwriting line to write on)</translation>
    </message>
    <message>
        <location filename="../src/app/kind_options.cpp" line="+15"/>
        <source>%1 は %2 と一緒に使えません (%3)</source>
        <translation>%1 cannot be used with %2 (%3)</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <location filename="../src/platform/help_viewer.cpp" line="+50"/>
        <source>ヘルプを表示できませんでした。
マニュアルはここにあります：
%1</source>
        <translation>The help could not be shown.
The manual is here:
%1</translation>
    </message>
</context>
<context>
    <name>platform::ReplacementBatch</name>
    <message>
        <location filename="../src/platform/replacement_batch.cpp" line="+98"/>
        <source>ファイルを書き込めません: %1
(%2)</source>
        <translation>Cannot write the file: %1
(%2)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>置き換えたファイルのフォルダーを同期できません: %1
(%2)</source>
        <translation>Cannot sync the folder of the replaced file: %1
(%2)</translation>
    </message>
</context>
<context>
    <name>shell::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window_bank_read.cpp" line="+52"/>
        <source>単語表 %1 を読んでいます...</source>
        <translation>Reading the word bank %1...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window_machine.cpp" line="+36"/>
        <source>太い罫線(&amp;B)</source>
        <translation>&amp;Bold lines</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>印刷機で刷っても消えないように、罫線と枠を太く、点線を短い破線にします。</source>
        <translation>Makes the lines and frames heavier and the dotted lines short dashes, so that they come through a duplicator.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>手本の濃さと形(&amp;L)</source>
        <translation>Model loo&amp;k</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>灰色・%1</source>
        <translation>Grey, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>中抜きの字（印刷機向き）</source>
        <translation>Hollow letters (for a duplicator)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点線の字（印刷機向き）</source>
        <translation>Dotted letters (for a duplicator)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>印刷機の試し刷り(&amp;D)...</source>
        <translation>&amp;Duplicator test page...</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window.cpp" line="-56"/>
        <source>罫線(&amp;T)</source>
        <translation>&amp;Lines</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>罫線の種類(&amp;T)...</source>
        <translation>Handwriting line &amp;style...</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>手本のﾌｫﾝﾄ(&amp;T)</source>
        <translation>&amp;Model font</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>罫線</source>
        <translation>Handwriting lines</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>前回の写し（%1）：%2</source>
        <translation>Working copy from last time (%1): %2</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window_list_checks.cpp" line="+66"/>
        <source>フォルダー：%1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+41"/>
        <source>%1&#x3000;使わない行: %2</source>
        <translation>%1  Rows left out: %2</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window_list_checks.cpp" line="+29"/>
        <source>フォルダー「%1」には読み込まれたワードリストがありません。
印刷するワードリストをファイルの一覧から選んでください。</source>
        <translation>No word list is loaded in the folder &quot;%1&quot;.
Choose the list to print from the file list.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1
このまま印刷すると、問題や答えが空いたり、枠からはみ出したりします。
印刷しますか？</source>
        <translation>%1
Printed like this, questions or answers will be missing or run outside their frames.
Print anyway?</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window_images.cpp" line="+28"/>
        <source>半分の大きさの用紙を２枚、倍の大きさの用紙（A5 は A4、B6 は B5、B5 は B4、A4 は A3）に横向きに並べて印刷します。</source>
        <translation>Prints two half-size pages side by side on paper of twice the size (A5 on A4, B6 on B5, B5 on B4, A4 on A3), landscape.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>２枚どりは用紙のサイズが A5、B6、B5、A4 のときに使えます。</source>
        <translation>Two-up can be used when the paper size is A5, B6, B5 or A4.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>画像を保存できませんでした。
%1</source>
        <translation>The images could not be saved.
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>画像（%1）を次のフォルダーに保存しました：
%2</source>
        <translation>Saved the image (%1) in this folder:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 枚の画像（%2〜%3）を次のフォルダーに保存しました：
%4</source>
        <translation>Saved %1 images (%2 to %3) in this folder:
%4</translation>
    </message>
    <message>
        <location filename="../src/shell/main_window_bank_sheets.cpp" line="+61"/>
        <source>%1&#x3000;前に引いた例文の組に戻しました（語の組も残してあります）</source>
        <translation>%1  Back to the sentences drawn before (the words drawn are kept too)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&#x3000;前に引いた語の組に戻しました（例文の組も残してあります）</source>
        <translation>%1  Back to the words drawn before (the sentences drawn are kept too)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1&#x3000;用紙４の例文を単元から別に引きました（用紙１〜３の語の組は残してあります）</source>
        <translation>%1  Sentences drawn from the unit for sheet 4 (the words drawn for sheets 1–3 are kept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1&#x3000;用紙１〜３の語を単元から別に引きました（用紙４の例文の組は残してあります）</source>
        <translation>%1  Words drawn from the unit for sheets 1–3 (the sentences drawn for sheet 4 are kept)</translation>
    </message>
</context>
<context>
    <name>window_parts::BankUnitDialog</name>
    <message>
        <location filename="../src/window_parts/bank_unit_dialog.cpp" line="+15"/>
        <source>単元を選ぶ</source>
        <translation>Choose a unit</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 (%2 組)</source>
        <translation>
            <numerusform>%1 (%2 pair)</numerusform>
            <numerusform>%1 (%2 pairs)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>表全体</source>
        <translation>The whole bank</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>単元(&amp;U):</source>
        <translation>&amp;Unit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前の単元からの復習(&amp;R):</source>
        <translation>&amp;Review from earlier units:</translation>
    </message>
</context>
<context>
    <name>window_parts::FolderBrowser</name>
    <message>
        <location filename="../src/window_parts/folder_browser.cpp" line="+181"/>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>window_parts::FontDialog</name>
    <message>
        <location filename="../src/window_parts/dialog_ports.cpp" line="+66"/>
        <source>あいう アイウ 英単語 AaBbYyZz apple</source>
        <translation>あいう アイウ 英単語 AaBbYyZz apple</translation>
    </message>
</context>
<context>
    <name>window_parts::ImageFolder</name>
    <message>
        <location line="-25"/>
        <source>画像を保存するフォルダー</source>
        <translation>Folder to save the images in</translation>
    </message>
</context>
<context>
    <name>window_parts::ReadOnlyFolder</name>
    <message>
        <location filename="../src/window_parts/read_only_folder.cpp" line="+23"/>
        <source>このフォルダーには書き込めません：
%1

作業用の写しは次のフォルダーに置きます。印刷はいつもどおりできます。
%2

PDFに保存する時は、書き込めるフォルダー（%3 など）を選んでください。</source>
        <translation>This folder cannot be written to:
%1

The working copies are kept in this folder instead; printing works as usual.
%2

To save a PDF, choose a folder you can write to (such as %3).</translation>
    </message>
</context>
</TS>
