<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ProgressMeter</name>
    <message>
        <source>stalled</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>MMC TYPE:</source>
        <translation>MMCタイプ:</translation>
    </message>
    <message>
        <source>ROM SIZE:</source>
        <translation>ROMサイズ:</translation>
    </message>
    <message>
        <source>RAM TYPE:</source>
        <translation>RAMタイプ:</translation>
    </message>
    <message>
        <source>RAM SIZE:</source>
        <translation>RAMサイズ:</translation>
    </message>
    <message>
        <source>Check file size</source>
        <translation>ファイルサイズを確認</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>MBC TYPE:</source>
        <translation>MBCタイプ:</translation>
    </message>
    <message>
        <source>Not Used:</source>
        <translation>未使用:</translation>
    </message>
</context>
<context>
    <name>TabAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Drevik Cartridge Driver/Dumper</source>
        <translation>Drevik カートリッジ ドライバー/ダンパー</translation>
    </message>
    <message>
        <source>* zlib </source>
        <translation>* zlib </translation>
    </message>
    <message>
        <source>
  compression library: the CRC-32 of every image

</source>
        <translation>
  圧縮ライブラリ: すべてのイメージの CRC-32 を計算

</translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation>* Qt </translation>
    </message>
    <message>
        <source>
  application framework, used under the GNU LGPL version 3</source>
        <translation>
  アプリケーションフレームワーク (GNU LGPL バージョン3 のもとで使用)</translation>
    </message>
    <message>
        <source>Drevik Cartridge Dumper</source>
        <translation>Drevik カートリッジダンパー</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.example.org/&quot;&gt;https://www.example.org/&lt;/a&gt;</source>
        <translation>Webサイト: &lt;a href=&quot;https://www.example.org/&quot;&gt;https://www.example.org/&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Support BBS : &lt;a href=&quot;https://forum.example.org/&quot;&gt;https://forum.example.org/&lt;/a&gt;</source>
        <translation>サポート掲示板 : &lt;a href=&quot;https://forum.example.org/&quot;&gt;https://forum.example.org/&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Email: &lt;a href=&quot;mailto:support@example.org&quot;&gt;support@example.org&lt;/a&gt;</source>
        <translation>メール: &lt;a href=&quot;mailto:support@example.org&quot;&gt;support@example.org&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Known-dump lists</source>
        <translation>既知ダンプのリスト</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>used under the Apache License 2.0</source>
        <translation>Apache License 2.0 のもとで使用</translation>
    </message>
    <message>
        <source>used under the OpenSSL and SSLeay licences</source>
        <translation>OpenSSL および SSLeay ライセンスのもとで使用</translation>
    </message>
    <message>
        <source>* OpenSSL libcrypto </source>
        <translation>* OpenSSL libcrypto </translation>
    </message>
    <message>
        <source>
  cryptography library: the MD5, SHA-1 and SHA-256 of every image, %1

</source>
        <translation>
  暗号ライブラリ: 各イメージの MD5、SHA-1、SHA-256 (%1)

</translation>
    </message>
</context>
<context>
    <name>TabDialog</name>
    <message>
        <source>Drevik Pantograb client build - </source>
        <translation>Drevik Pantograb クライアント ビルド - </translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>TabGui</name>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>Read SRAM</source>
        <translation>SRAM読み出し</translation>
    </message>
    <message>
        <source>Write SRAM</source>
        <translation>SRAM書き込み</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>SFC Rom (*.sfc)</source>
        <translation>SFC ROMファイル (*.sfc)</translation>
    </message>
    <message>
        <source>GB Rom (*.gb);;GBC Rom (*.gbc)</source>
        <translation>GB ROMファイル (*.gb);;GBC ROMファイル (*.gbc)</translation>
    </message>
    <message>
        <source>GBA Rom (*.gba)</source>
        <translation>GBA ROMファイル (*.gba)</translation>
    </message>
    <message>
        <source>SMS Rom (*.sms)</source>
        <translation>SMS ROMファイル (*.sms)</translation>
    </message>
    <message>
        <source>MSX Rom (*.rom)</source>
        <translation>MSX ROMファイル (*.rom)</translation>
    </message>
    <message>
        <source>MD Rom (*.md)</source>
        <translation>MD ROMファイル (*.md)</translation>
    </message>
    <message>
        <source>Please select a console</source>
        <translation>ゲーム機を選んでください</translation>
    </message>
    <message>
        <source>Default is MD<byte value="xd"/>
</source>
        <translation>初期設定はMDです<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました!</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;失敗しました。</translation>
    </message>
    <message>
        <source>Read ROM to...</source>
        <translation>ROMの保存先...</translation>
    </message>
    <message>
        <source>Reading data from ROM to file:</source>
        <translation>ROMのデータをファイルへ読み出しています:</translation>
    </message>
    <message>
        <source>Second read</source>
        <translation>2回目の読み込み</translation>
    </message>
    <message>
        <source>Read SRAM to...</source>
        <translation>SRAMの保存先...</translation>
    </message>
    <message>
        <source>Save RAM (*.sav *.srm)</source>
        <translation>セーブRAM (*.sav *.srm)</translation>
    </message>
    <message>
        <source>Reading the save RAM to file:</source>
        <translation>セーブRAMをファイルに読み込み中:</translation>
    </message>
    <message>
        <source>Waiting for the reader to answer...</source>
        <translation>リーダーの応答を待っています...</translation>
    </message>
    <message>
        <source>Write this save file into the save RAM of the cartridge?

Cartridge: %1
File: %2 (%3 bytes)
Backup of the save RAM first, to: %4

A write that does not read back as the file puts the backup back.</source>
        <translation>このセーブファイルをカートリッジのセーブRAMに書き込みますか?

カートリッジ: %1
ファイル: %2 (%3 バイト)
先にセーブRAMをバックアップする先: %4

読み返しがファイルと一致しない書き込みは、バックアップを書き戻します。</translation>
    </message>
    <message>
        <source>Write SRAM from...</source>
        <translation>SRAMに書き込むファイル...</translation>
    </message>
    <message>
        <source>Writing the save file to the save RAM:</source>
        <translation>セーブファイルをセーブRAMに書き込み中:</translation>
    </message>
    <message>
        <source>A save is being written to the cartridge. Stop and put the old save back?</source>
        <translation>カートリッジにセーブを書き込んでいます。中止して元のセーブを書き戻しますか?</translation>
    </message>
    <message>
        <source>Putting the old save back on the cartridge...</source>
        <translation>元のセーブをカートリッジに書き戻しています...</translation>
    </message>
    <message>
        <source>Save RAM (*.sav *.srm *.%1)</source>
        <translation>セーブRAM (*.sav *.srm *.%1)</translation>
    </message>
    <message>
        <source>Record the next run for a problem report</source>
        <translation>次の実行を不具合報告用に記録する</translation>
    </message>
    <message>
        <source>The record holds the reader&apos;s answers to every command and read, the log and the result; of reads over 2 KiB only their checksums, so it holds no game. It is written beside the file the run saves (Info: in the data folder).</source>
        <translation>記録には、すべてのコマンドと読み出しに対するリーダーの応答、ログ、結果が含まれます。2 KiB を超える読み出しはチェックサムのみを残すため、ゲームは含まれません。記録は実行が保存するファイルの隣に書き出されます（Info はデータフォルダーに）。</translation>
    </message>
    <message>
        <source>with the bytes of every read (the record then holds the game)</source>
        <translation>すべての読み出しのバイトも含める（記録にゲームが含まれます）</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>記録を %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Recording this run for a problem report to:</source>
        <translation>この実行を不具合報告用に記録しています:</translation>
    </message>
    <message>
        <source>The record %1 could not be written completely.</source>
        <translation>記録 %1 を完全には書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TabUpdate</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>First turn off anti-virus software.</source>
        <translation>まずウイルス対策ソフトを止めてください。</translation>
    </message>
    <message>
        <source>Next press &quot;Update Firmware&quot; to update firmware.</source>
        <translation>次に「ファームウェア更新」を押して、ファームウェアを更新してください。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
</source>
        <translation><byte value="xd"/>
</translation>
    </message>
    <message>
        <source>&gt;Success!</source>
        <translation>&gt;成功しました!</translation>
    </message>
    <message>
        <source>&gt;Operation failure.</source>
        <translation>&gt;失敗しました。</translation>
    </message>
</context>
<context>
    <name>UpdateThread</name>
    <message>
        <source>Start update.</source>
        <translation>更新を開始します。</translation>
    </message>
</context>
<context>
    <name>Workers</name>
    <message>
        <source> Bytes</source>
        <translation> バイト</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> KBytes</source>
        <translation> Kバイト</translation>
    </message>
    <message>
        <source>--Device information--</source>
        <translation>--デバイス情報--</translation>
    </message>
    <message>
        <source>--GB/GBC Cartridge information--</source>
        <translation>--GB/GBC カートリッジ情報--</translation>
    </message>
    <message>
        <source>--GBA Cartridge information--</source>
        <translation>--GBA カートリッジ情報--</translation>
    </message>
    <message>
        <source>--MD/GENS Cartridge information--</source>
        <translation>--MD/GENS カートリッジ情報--</translation>
    </message>
    <message>
        <source>Alt Title: </source>
        <translation>別タイトル: </translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Can not auto detect cartridge information</source>
        <translation>カートリッジ情報を自動で検出できません</translation>
    </message>
    <message>
        <source>Can not open dump device.</source>
        <translation>ダンプデバイスを開けません。</translation>
    </message>
    <message>
        <source>Can not read the cartridge at offset 0x%1.</source>
        <translation>オフセット 0x%1 でカートリッジを読み出せません。</translation>
    </message>
    <message>
        <source>Can not send a command to the device.</source>
        <translation>デバイスにコマンドを送れません。</translation>
    </message>
    <message>
        <source>Company: </source>
        <translation>会社: </translation>
    </message>
    <message>
        <source>Device firmware: </source>
        <translation>デバイスのファームウェア: </translation>
    </message>
    <message>
        <source>Driver label: </source>
        <translation>ドライブのラベル: </translation>
    </message>
    <message>
        <source>Dump canceled; no file was written.</source>
        <translation>ダンプを中止しました。ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>File CRC: 0x</source>
        <translation>ファイルのCRC: 0x</translation>
    </message>
    <message>
        <source>Invalid ROM size: %1 bytes.</source>
        <translation>ROMサイズが正しくありません: %1 バイト。</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Kbytes</source>
        <translation>Kバイト</translation>
    </message>
    <message>
        <source>Maybe it&apos;s not a standard cartridge.</source>
        <translation>標準のカートリッジではないかもしれません。</translation>
    </message>
    <message>
        <source>Mbit</source>
        <translation>Mビット</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 bytes.</source>
        <translation>%1 バイトのイメージに使うメモリが足りません。</translation>
    </message>
    <message>
        <source>Please set ROM SIZE by yourself to dump the ROM</source>
        <translation>ROMをダンプするには、ROMサイズを手で設定してください</translation>
    </message>
    <message>
        <source>Publisher: </source>
        <translation>発売元: </translation>
    </message>
    <message>
        <source>RAM SIZE: </source>
        <translation>RAMサイズ: </translation>
    </message>
    <message>
        <source>ROM SIZE: </source>
        <translation>ROMサイズ: </translation>
    </message>
    <message>
        <source>Read %1 bytes in %2 s (%3 MB/s).</source>
        <translation>%1 バイトを %2 秒で読み出しました (%3 MB/s)。</translation>
    </message>
    <message>
        <source>Save file error.</source>
        <translation>ファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Save file success.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>サイズ: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>発売年: </translation>
    </message>
    <message>
        <source>Can not read the cartridge at address 0x%1 (%2 of %3 bytes).</source>
        <translation>アドレス 0x%1 でカートリッジを読み出せません (%3 バイト中 %2 バイト)。</translation>
    </message>
    <message>
        <source>Can not read the cartridge at window offset 0x%1 (%2 of %3 bytes).</source>
        <translation>ウィンドウのオフセット 0x%1 でカートリッジを読み出せません (%3 バイト中 %2 バイト)。</translation>
    </message>
    <message>
        <source>Can not detect gameboy advance logo.</source>
        <translation>ゲームボーイアドバンスのロゴを検出できません。</translation>
    </message>
    <message>
        <source>Can not detect gameboy logo.</source>
        <translation>ゲームボーイのロゴを検出できません。</translation>
    </message>
    <message>
        <source>--SFC/SNES Cartridge information--</source>
        <translation>--SFC/SNES カートリッジ情報--</translation>
    </message>
    <message>
        <source>Alt name: </source>
        <translation>別名: </translation>
    </message>
    <message>
        <source>Can not replace the file: %1</source>
        <translation>ファイルを置き換えられません: %1</translation>
    </message>
    <message>
        <source>Can not write the file: %1</source>
        <translation>ファイルを書き込めません: %1</translation>
    </message>
    <message>
        <source>Canceled while waiting for the reader.</source>
        <translation>リーダーの空きを待つ間に中止しました。</translation>
    </message>
    <message>
        <source>Debug dump 64K.</source>
        <translation>デバッグ用ダンプ 64K。</translation>
    </message>
    <message>
        <source>Mapper: </source>
        <translation>マッパー: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名前: </translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
    <message>
        <source>The folder cannot take the file: %1</source>
        <translation>このフォルダーにはファイルを作成できません: %1</translation>
    </message>
    <message>
        <source>The output is a folder.</source>
        <translation>出力先はフォルダーです。</translation>
    </message>
    <message>
        <source>The output is not a regular file; it is left as it is.</source>
        <translation>出力先は通常のファイルではないため、そのままにします。</translation>
    </message>
    <message>
        <source>The reader is in use by another program; waiting.</source>
        <translation>リーダーは別のプログラムが使用中です。待機しています。</translation>
    </message>
    <message>
        <source>The reader is still in use by another program; giving up.</source>
        <translation>リーダーは別のプログラムが使用中のままです。中止します。</translation>
    </message>
    <message>
        <source>The system could not write the file to its disk.</source>
        <translation>システムがファイルをディスクに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Unknow mapper.</source>
        <translation>不明なマッパーです。</translation>
    </message>
    <message>
        <source> Kbytes to dump ROM.</source>
        <translation> Kバイトに設定してください。</translation>
    </message>
    <message>
        <source> Kbytes</source>
        <translation> Kバイト</translation>
    </message>
    <message>
        <source>--MD/GENS Cartridge header--</source>
        <translation>--MD/GENS カートリッジヘッダー--</translation>
    </message>
    <message>
        <source>--SMS Cartridge header--</source>
        <translation>--SMS カートリッジヘッダー--</translation>
    </message>
    <message>
        <source>Checksum: 0x%1</source>
        <translation>チェックサム: 0x%1</translation>
    </message>
    <message>
        <source>Device not support:</source>
        <translation>対応していないデバイスです:</translation>
    </message>
    <message>
        <source>Device only support:GEN_PCB02_FW310 or newer</source>
        <translation>対応するデバイスは GEN_PCB02_FW310 以降のみです</translation>
    </message>
    <message>
        <source>Domestic name: </source>
        <translation>国内名: </translation>
    </message>
    <message>
        <source>Find game: </source>
        <translation>ゲームを検出しました: </translation>
    </message>
    <message>
        <source>Header at: 0x%1</source>
        <translation>ヘッダーの位置: 0x%1</translation>
    </message>
    <message>
        <source>No TMR SEGA header.</source>
        <translation>TMR SEGA ヘッダーがありません。</translation>
    </message>
    <message>
        <source>Overseas name: </source>
        <translation>海外名: </translation>
    </message>
    <message>
        <source>Please set ROM SIZE to </source>
        <translation>ROMをダンプするには、ROMサイズを </translation>
    </message>
    <message>
        <source>Product code: </source>
        <translation>製品コード: </translation>
    </message>
    <message>
        <source>ROM addresses: 0x%1-0x%2</source>
        <translation>ROMアドレス: 0x%1-0x%2</translation>
    </message>
    <message>
        <source>ROM size code: 0x%1</source>
        <translation>ROMサイズコード: 0x%1</translation>
    </message>
    <message>
        <source>Region: </source>
        <translation>地域: </translation>
    </message>
    <message>
        <source>Serial: </source>
        <translation>シリアル: </translation>
    </message>
    <message>
        <source>System: </source>
        <translation>システム: </translation>
    </message>
    <message>
        <source>The cartridge bus confirms the header&apos;s ROM size, %1.</source>
        <translation>カートリッジバスがヘッダーのROMサイズ %1 を確認しました。</translation>
    </message>
    <message>
        <source>The cartridge bus does not confirm the header&apos;s ROM size, %1.</source>
        <translation>カートリッジバスではヘッダーのROMサイズ %1 を確認できません。</translation>
    </message>
    <message>
        <source>The cartridge bus ends the ROM at %1.</source>
        <translation>カートリッジバスではROMは %1 で終わります。</translation>
    </message>
    <message>
        <source>The cartridge bus repeats the ROM after %1, not after the header&apos;s %2.</source>
        <translation>カートリッジバスではROMはヘッダーの %2 ではなく %1 の後に繰り返します。</translation>
    </message>
    <message>
        <source>The cartridge bus repeats the ROM after %1.</source>
        <translation>カートリッジバスではROMは %1 の後に繰り返します。</translation>
    </message>
    <message>
        <source>The cartridge bus shows no repeat of the ROM.</source>
        <translation>カートリッジバスではROMの繰り返しが見つかりません。</translation>
    </message>
    <message>
        <source>The header gives no ROM size.</source>
        <translation>ヘッダーにROMサイズがありません。</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Warning: the cartridge bus ends the ROM at %1, not at the %2 of the database.</source>
        <translation>警告: カートリッジバスではROMはデータベースの %2 ではなく %1 で終わります。</translation>
    </message>
    <message>
        <source>%1: OK</source>
        <translation>%1: OK</translation>
    </message>
    <message>
        <source>%1: mismatch (header %2, computed %3)</source>
        <translation>%1: 不一致 (ヘッダー %2、計算値 %3)</translation>
    </message>
    <message>
        <source>Checksum complement</source>
        <translation>チェックサム補数</translation>
    </message>
    <message>
        <source>Global checksum</source>
        <translation>グローバルチェックサム</translation>
    </message>
    <message>
        <source>Header checksum</source>
        <translation>ヘッダーチェックサム</translation>
    </message>
    <message>
        <source>Not verified: no known dump has this size and CRC-32.</source>
        <translation>未検証: このサイズと CRC-32 の既知のダンプはありません。</translation>
    </message>
    <message>
        <source>Not verified: the CRC-32 matches %1 but the SHA-1 differs.</source>
        <translation>未検証: CRC-32 は %1 と一致しますが、SHA-1 が異なります。</translation>
    </message>
    <message>
        <source>SHA-1: </source>
        <translation>SHA-1: </translation>
    </message>
    <message>
        <source>See the warnings in the log.</source>
        <translation>ログの警告を確認してください。</translation>
    </message>
    <message>
        <source>Verified: %1</source>
        <translation>検証済み: %1</translation>
    </message>
    <message>
        <source>Verified: %1, by size and CRC-32 only: the known dump has no SHA-1.</source>
        <translation>検証済み: %1 (サイズと CRC-32 のみで照合。既知のダンプに SHA-1 がありません)。</translation>
    </message>
    <message>
        <source>Warning: the first %1 bytes are the known dump %2, and the image goes on: the ROM size is too large. Dump again with %1 bytes.</source>
        <translation>警告: 先頭 %1 バイトは既知のダンプ %2 で、その後にもデータが続いています。ROM サイズが大きすぎます。%1 バイトでダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: the header says the ROM is %1 bytes; this image is %2 bytes: dump again with ROM SIZE set to %1.</source>
        <translation>警告: ヘッダーの ROM サイズは %1 バイトですが、このイメージは %2 バイトです。ROM SIZE を %1 にしてダンプし直してください。</translation>
    </message>
    <message>
        <source>No reader was found: connect it and wait until its drive appears, or name the drive with --device (PANTOGRAB_DEVICE in the window).</source>
        <translation>リーダーが見つかりません。リーダーを接続してドライブが現れるまで待つか、--device でドライブを指定してください (ウィンドウでは PANTOGRAB_DEVICE)。</translation>
    </message>
    <message>
        <source>Info canceled.</source>
        <translation>情報の取得を中止しました。</translation>
    </message>
    <message>
        <source>The reader stopped answering: was it unplugged?</source>
        <translation>リーダーが応答しなくなりました: 取り外されましたか?</translation>
    </message>
    <message>
        <source>The reader&apos;s files are not what a reader has: %1 is %2.</source>
        <translation>リーダーのファイルが本来のものではありません: %1 は%2。</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO です</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>on another drive</source>
        <translation>別のドライブにあります</translation>
    </message>
    <message>
        <source>Second read: identical.</source>
        <translation>2回目の読み込み: 一致しました。</translation>
    </message>
    <message>
        <source>The cartridge reads differently each time at 0x%1-0x%2: clean the contacts and dump again.</source>
        <translation>カートリッジは 0x%1-0x%2 で毎回異なる値を返します。端子を清掃してダンプし直してください。</translation>
    </message>
    <message>
        <source>Unstable read at 0x%1-0x%2: settled after %3 reads.</source>
        <translation>0x%1-0x%2 の読み込みが不安定でした: %3 回の読み込みで確定しました。</translation>
    </message>
    <message>
        <source>Warning: %1 units read differently before they settled: clean the contacts and dump again to be sure.</source>
        <translation>警告: %1 個の単位で読み込みごとに値が異なり、その後確定しました。念のため端子を清掃してダンプし直してください。</translation>
    </message>
    <message>
        <source>A Game Boy cartridge without a bank controller has at most 8 KiB of save RAM.</source>
        <translation>バンクコントローラのないゲームボーイカートリッジのセーブRAMは最大8 KiBです。</translation>
    </message>
    <message>
        <source>Invalid save RAM size: %1 bytes.</source>
        <translation>無効なセーブRAMサイズ: %1 バイト。</translation>
    </message>
    <message>
        <source>Save RAM backup canceled; no file was written.</source>
        <translation>セーブRAMのバックアップを中止しました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Serial EEPROM saves need signals this reader cannot drive: the save cannot be read.</source>
        <translation>シリアルEEPROMのセーブには、このリーダーが出力できない信号が必要です: セーブは読み込めません。</translation>
    </message>
    <message>
        <source>The header places the save RAM where this reader cannot read it: it reads an 8-bit RAM on the odd bytes from 0x200000 on.</source>
        <translation>ヘッダーが示すセーブRAMの位置はこのリーダーでは読めません: 読めるのは0x200000以降の奇数バイトにある8ビットRAMだけです。</translation>
    </message>
    <message>
        <source>The reader has no path to the save memory of Game Boy Advance cartridges: it is on a chip select the reader never drives.</source>
        <translation>このリーダーはゲームボーイアドバンスのセーブメモリにアクセスできません: リーダーが駆動しないチップセレクトにあります。</translation>
    </message>
    <message>
        <source>The save RAM of this map mode cannot be read; choose LOROM for a LoROM board.</source>
        <translation>このマップモードのセーブRAMは読み込めません。LoROM基板にはLOROMを選択してください。</translation>
    </message>
    <message>
        <source>The two reads of the save RAM differ in %1 bytes, at %2.</source>
        <translation>セーブRAMの2回の読み込みが %1 バイトで一致しません(位置: %2)。</translation>
    </message>
    <message>
        <source>This cartridge&apos;s ROM is over 2 MiB, or its size cannot be told: such boards switch their save RAM in with a register this reader cannot write.</source>
        <translation>このカートリッジのROMは2 MiBを超えているか、サイズを判別できません: このような基板はリーダーが書き込めないレジスタでセーブRAMを切り替えます。</translation>
    </message>
    <message>
        <source>This reader cannot reach the save RAM of HiROM boards.</source>
        <translation>このリーダーはHiROM基板のセーブRAMにアクセスできません。</translation>
    </message>
    <message>
        <source>Warning: every byte of the save is 0x%1: the cartridge holds no save, or the reader did not reach its RAM.</source>
        <translation>警告: セーブの全バイトが0x%1です: カートリッジにセーブがないか、リーダーがRAMに届いていません。</translation>
    </message>
    <message>
        <source>%1, entries: %2, from %3</source>
        <translation>%1、エントリ数: %2、ファイル: %3</translation>
    </message>
    <message>
        <source>Folder of the known-dump lists: %1</source>
        <translation>既知ダンプのリストのフォルダ: %1</translation>
    </message>
    <message>
        <source>No known-dump list is loaded.</source>
        <translation>既知ダンプのリストは読み込まれていません。</translation>
    </message>
    <message>
        <source>Not verified: the CRC-32 matches %1 but the MD5 differs.</source>
        <translation>未検証: CRC-32 は %1 と一致しますが、MD5 が異なります。</translation>
    </message>
    <message>
        <source>Verified: %1, by size and CRC-32 only: the list has no SHA-1 or MD5 for it.</source>
        <translation>検証済み: %1、サイズと CRC-32 のみで照合: リストにこのダンプの SHA-1 も MD5 もありません。</translation>
    </message>
    <message>
        <source>Warning: the known-dump list %1 could not be opened: %2</source>
        <translation>警告: 既知ダンプのリスト %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Warning: the known-dump list %1 could not be read at line %2: %3</source>
        <translation>警告: 既知ダンプのリスト %1 の %2 行目を読み込めませんでした: %3</translation>
    </message>
    <message>
        <source>Warning: the known-dump list %1 is larger than 256 MiB and was skipped.</source>
        <translation>警告: 既知ダンプのリスト %1 は 256 MiB を超えるため読み込みませんでした。</translation>
    </message>
    <message>
        <source>a rom has no %1 attribute</source>
        <translation>rom に %1 属性がありません</translation>
    </message>
    <message>
        <source>not an XML document</source>
        <translation>XML 文書ではありません</translation>
    </message>
    <message>
        <source>the crc of a rom is not 8 hexadecimal digits</source>
        <translation>rom の crc が 16 進数 8 桁ではありません</translation>
    </message>
    <message>
        <source>the md5 of a rom is not 32 hexadecimal digits</source>
        <translation>rom の md5 が 16 進数 32 桁ではありません</translation>
    </message>
    <message>
        <source>the root element is not datafile</source>
        <translation>ルート要素が datafile ではありません</translation>
    </message>
    <message>
        <source>the sha1 of a rom is not 40 hexadecimal digits</source>
        <translation>rom の sha1 が 16 進数 40 桁ではありません</translation>
    </message>
    <message>
        <source>the size of a rom is not a number</source>
        <translation>rom の size が数値ではありません</translation>
    </message>
    <message>
        <source>Warning: the image is %1 from 0x%2 to its end: the cartridge is probably %3 bytes, or needs a mapper.</source>
        <translation>警告: イメージは 0x%2 から最後まで %1 です。カートリッジはおそらく %3 バイトか、マッパーが必要です。</translation>
    </message>
    <message>
        <source>Warning: the report could not be written: %1</source>
        <translation>警告: レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The output is a symbolic link; it is left as it is.</source>
        <translation>出力先はシンボリックリンクのため、そのままにします。</translation>
    </message>
    <message>
        <source>a file with more than one name (a hard link)</source>
        <translation>複数の名前を持つファイル (ハードリンク) です</translation>
    </message>
    <message>
        <source>every name up to number %1 is taken</source>
        <translation>番号 %1 までの名前はすべて使われています</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO or a device)</source>
        <translation>通常のファイルではありません (FIFO またはデバイス)</translation>
    </message>
    <message>
        <source>the list declares entities of its own, which lists of known dumps never need</source>
        <translation>リストが独自のエンティティを宣言しています。既知ダンプのリストには不要なものです</translation>
    </message>
    <message>
        <source>--GBA Cartridge header--</source>
        <translation>--GBA カートリッジヘッダー--</translation>
    </message>
    <message>
        <source>Game code: </source>
        <translation>ゲームコード: </translation>
    </message>
    <message>
        <source>The two reads of the save RAM differ in 1 byte, at %1.</source>
        <translation>セーブRAMの2回の読み込みが 1 バイトで一致しません(位置: %1)。</translation>
    </message>
    <message>
        <source>Warning: 1 unit read differently before it settled: clean the contacts and dump again to be sure.</source>
        <translation>警告: 1 個の単位で読み込みごとに値が異なり、その後確定しました。念のため端子を清掃してダンプし直してください。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Backup of the save RAM: %1</source>
        <translation>セーブRAMのバックアップ: %1</translation>
    </message>
    <message>
        <source>Can not read the save file: %1</source>
        <translation>セーブファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>No save file was given.</source>
        <translation>セーブファイルが指定されていません。</translation>
    </message>
    <message>
        <source>Nothing was written to the cartridge.</source>
        <translation>カートリッジには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The read-back of the save RAM differs from the file in %1 bytes, at %2.</source>
        <translation>セーブRAMの読み返しがファイルと %1 バイト異なります (位置 %2)。</translation>
    </message>
    <message>
        <source>The reader could not write the save RAM, and its first byte may have changed.</source>
        <translation>リーダーはセーブRAMに書き込めず、先頭のバイトが変わった可能性があります。</translation>
    </message>
    <message>
        <source>The reader could not write the save RAM: nothing was changed.</source>
        <translation>リーダーはセーブRAMに書き込めませんでした: 何も変更されていません。</translation>
    </message>
    <message>
        <source>The reader has no Mega Drive bus write: a save cannot be written to a Mega Drive cartridge.</source>
        <translation>リーダーにはメガドライブのバス書き込みがありません: メガドライブのカートリッジにはセーブを書き込めません。</translation>
    </message>
    <message>
        <source>The save RAM held the file already: nothing was written; both read-backs equal the file.</source>
        <translation>セーブRAMは既にファイルと同じでした: 何も書き込まれず、2回の読み返しはどちらもファイルと一致します。</translation>
    </message>
    <message>
        <source>The save RAM holds its backup again: %1</source>
        <translation>セーブRAMはバックアップの内容に戻りました: %1</translation>
    </message>
    <message>
        <source>The save file has %1 bytes, but this save RAM takes %2 bytes.</source>
        <translation>セーブファイルは %1 バイトですが、このセーブRAMは %2 バイトです。</translation>
    </message>
    <message>
        <source>The save file is not a regular file: %1</source>
        <translation>セーブファイルが通常のファイルではありません: %1</translation>
    </message>
    <message>
        <source>This reader cannot write this save RAM.</source>
        <translation>このリーダーはこのセーブRAMに書き込めません。</translation>
    </message>
    <message>
        <source>Write canceled.</source>
        <translation>書き込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>Write canceled; nothing was written to the cartridge.</source>
        <translation>書き込みをキャンセルしました。カートリッジには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Wrote %1 bytes to the save RAM; both read-backs equal the file.</source>
        <translation>セーブRAMに %1 バイト書き込みました。2回の読み返しはどちらもファイルと一致します。</translation>
    </message>
    <message>
        <source>No save RAM size is set: choose the RAM size of the cartridge (Info selects it from the header).</source>
        <translation>セーブRAMサイズが設定されていません: カートリッジのRAMサイズを選択してください(Infoがヘッダーから選択します)。</translation>
    </message>
    <message>
        <source>Warning: the image repeats after %1 bytes: the cartridge is probably %1 bytes. Dump again with that size.</source>
        <translation>警告: イメージは %1 バイトごとに繰り返しています。カートリッジはおそらく %1 バイトです。そのサイズでダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: every byte of the image is %1: no cartridge answered. Is it inserted, and is the right console selected?</source>
        <translation>警告: イメージの全バイトが %1 です。カートリッジが応答していません。挿入されているか、正しい機種が選ばれているか確認してください。</translation>
    </message>
    <message>
        <source>, day counter overflowed</source>
        <translation>、日カウンターがあふれています</translation>
    </message>
    <message>
        <source>, halted</source>
        <translation>、停止中</translation>
    </message>
    <message>
        <source>Clock: %1; the file carries its registers after the RAM.</source>
        <translation>時計: %1。ファイルは RAM の後にそのレジスタを保持しています。</translation>
    </message>
    <message>
        <source>Save RAM size: %1 bytes, as requested, more than the %2 bytes from %3.</source>
        <translation>セーブRAMサイズ: 指定どおり %1 バイト (%3 による %2 バイトより大きい)。</translation>
    </message>
    <message>
        <source>Save RAM size: %1 bytes, from %2, not the %3 bytes requested.</source>
        <translation>セーブRAMサイズ: %2 による %1 バイト (指定された %3 バイトではありません)。</translation>
    </message>
    <message>
        <source>Save RAM size: %1 bytes, from %2.</source>
        <translation>セーブRAMサイズ: %2 による %1 バイト。</translation>
    </message>
    <message>
        <source>Save RAM: 0x%1-0x%2, %3, %4 bytes.</source>
        <translation>セーブRAM: 0x%1-0x%2、%3、%4 バイト。</translation>
    </message>
    <message>
        <source>The two reads of the cartridge&apos;s clock differ.</source>
        <translation>カートリッジの時計の 2 回の読み取りが一致しません。</translation>
    </message>
    <message>
        <source>Warning: the save RAM repeats after %1 bytes: the cartridge has %1 bytes, and the file holds them more than once.</source>
        <translation>警告: セーブRAMは %1 バイトごとに繰り返しています。カートリッジは %1 バイトで、ファイルはそれを複数回保持しています。</translation>
    </message>
    <message>
        <source>both bytes of each word</source>
        <translation>各ワードの両バイト</translation>
    </message>
    <message>
        <source>day %1, %2:%3:%4, registers %5</source>
        <translation>%1 日目、%2:%3:%4、レジスタ %5</translation>
    </message>
    <message>
        <source>even bytes</source>
        <translation>偶数バイト</translation>
    </message>
    <message>
        <source>odd bytes</source>
        <translation>奇数バイト</translation>
    </message>
    <message>
        <source>the cartridge&apos;s header</source>
        <translation>カートリッジのヘッダー</translation>
    </message>
    <message>
        <source>the cells built into the cartridge&apos;s controller</source>
        <translation>カートリッジのコントローラー内蔵のセル</translation>
    </message>
    <message>
        <source>the request: the cartridge does not say</source>
        <translation>指定 (カートリッジは示していません)</translation>
    </message>
    <message>
        <source>where the RAM repeats on the cartridge bus</source>
        <translation>カートリッジバス上で RAM が繰り返す位置</translation>
    </message>
    <message>
        <source>Clock: the registers of the file&apos;s footer, run on to now, are set.</source>
        <translation>時計: ファイルのフッターのレジスタを現在まで進めて設定しました。</translation>
    </message>
    <message>
        <source>The file&apos;s clock footer was not written: the cartridge has no clock.</source>
        <translation>ファイルの時計フッターは書き込みませんでした: カートリッジに時計がありません。</translation>
    </message>
    <message>
        <source>The read-back of the save RAM differs from the file in 1 byte, at %1.</source>
        <translation>セーブRAMの読み返しがファイルと 1 バイト異なります(位置: %1)。</translation>
    </message>
    <message>
        <source>The save RAM holds the file, but its clock was not set.</source>
        <translation>セーブRAMにはファイルの内容がありますが、時計は設定されませんでした。</translation>
    </message>
    <message>
        <source>Mapper: %1 (found from the cartridge&apos;s code)</source>
        <translation>マッパー: %1 (カートリッジのコードから判定)</translation>
    </message>
    <message>
        <source>Mapper: %1 (the cartridge&apos;s code switches no banks)</source>
        <translation>マッパー: %1 (カートリッジのコードはバンクを切り替えません)</translation>
    </message>
    <message>
        <source>ROM SIZE: %1 Kbytes (as the slot shows it)</source>
        <translation>ROM SIZE: %1 Kbytes (スロットに見えるとおり)</translation>
    </message>
    <message>
        <source>ROM SIZE: %1 Kbytes (the cartridge repeats after it)</source>
        <translation>ROM SIZE: %1 Kbytes (カートリッジはその先で繰り返します)</translation>
    </message>
    <message>
        <source>The mapper &quot;%1&quot; has no save RAM that the reader reaches: choose the mapper of a cartridge with a battery (Game Master 2, an ASCII mapper with SRAM, or the FM-PAC).</source>
        <translation>マッパー「%1」にはリーダーが読めるセーブRAMがありません: 電池付きカートリッジのマッパー (Game Master 2、SRAM 付きの ASCII マッパー、FM-PAC) を選択してください。</translation>
    </message>
    <message>
        <source>Warning: the cartridge goes on past the %1 bytes read. Dump again with a larger ROM SIZE.</source>
        <translation>警告: カートリッジは読み込んだ %1 バイトの先にも続いています。より大きな ROM SIZE でダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: the cartridge goes on past the %1 bytes read: it is %2 bytes with mapper %3. Dump again with ROM SIZE set to %2 and that mapper.</source>
        <translation>警告: カートリッジは読み込んだ %1 バイトの先にも続いています。マッパー %3 で %2 バイトです。ROM SIZE を %2 にし、そのマッパーを選んでダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: the cartridge goes on past the %1 bytes read: it is %2 bytes. Dump again with ROM SIZE set to %2.</source>
        <translation>警告: カートリッジは読み込んだ %1 バイトの先にも続いています。%2 バイトです。ROM SIZE を %2 にしてダンプし直してください。</translation>
    </message>
    <message>
        <source>the save RAM of the mapper chosen</source>
        <translation>選択したマッパーのセーブRAM</translation>
    </message>
    <message>
        <source>The save RAM of the mapper &quot;%1&quot; has a size of its own: write its save without a RAM size.</source>
        <translation>マッパー「%1」のセーブRAMのサイズは決まっています: RAMサイズを指定せずにセーブを書き込んでください。</translation>
    </message>
    <message>
        <source>The clock&apos;s registers did not read back as they were written.</source>
        <translation>時計のレジスタを読み返した値が、書き込んだ値と一致しませんでした。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header cannot be read (its boot logo is not there): the board and save RAM size asked for stand.</source>
        <translation>カートリッジのヘッダーを読み取れません (起動ロゴがありません): 指定されたボードとセーブRAMサイズを使います。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header cannot be read (its checksum and complement do not match): the map mode and save RAM size asked for stand.</source>
        <translation>カートリッジのヘッダーを読み取れません (チェックサムと補数が一致しません): 指定されたマップモードとセーブRAMサイズを使います。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header names a board this program does not know (type 0x%1): the board and save RAM size asked for stand.</source>
        <translation>カートリッジのヘッダーは、このプログラムが知らないボードを示しています (タイプ 0x%1): 指定されたボードとセーブRAMサイズを使います。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header says %1 with %2 of save RAM; %3 of save RAM was asked for.</source>
        <translation>カートリッジのヘッダーは %2 のセーブRAMを持つ %1 を示していますが、%3 のセーブRAMが指定されました。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header says %1 with %2 of save RAM; %3 was asked for.</source>
        <translation>カートリッジのヘッダーは %2 のセーブRAMを持つ %1 を示していますが、%3 が指定されました。</translation>
    </message>
    <message>
        <source>The cartridge&apos;s header says %1 without save RAM; %2 was asked for.</source>
        <translation>カートリッジのヘッダーはセーブRAMのない %1 を示していますが、%2 が指定されました。</translation>
    </message>
    <message>
        <source>The old save is in its backup: %1</source>
        <translation>元のセーブはバックアップにあります: %1</translation>
    </message>
    <message>
        <source>The save RAM holds neither the file nor its backup from offset 0x%1; the backup is: %2</source>
        <translation>セーブRAMはオフセット 0x%1 以降、ファイルともバックアップとも一致しません。バックアップ: %2</translation>
    </message>
    <message>
        <source>The save RAM holds the file; the old save is in its backup: %1</source>
        <translation>セーブRAMにはファイルの内容があります。元のセーブはバックアップにあります: %1</translation>
    </message>
    <message>
        <source>The save RAM&apos;s first byte was written back after the write test, but could not be read back.</source>
        <translation>書き込みテストの後、セーブRAMの先頭のバイトを書き戻しましたが、読み返せませんでした。</translation>
    </message>
    <message>
        <source>The save file does not exist: %1</source>
        <translation>セーブファイルがありません: %1</translation>
    </message>
    <message>
        <source>Save RAM: %1 four-bit cells (%2)</source>
        <translation>セーブRAM: 4 ビットのセル %1 個 (%2)</translation>
    </message>
    <message>
        <source>%1 (mapper %2)</source>
        <translation>%1 (マッパー %2)</translation>
    </message>
    <message>
        <source>%1 (mappers %2)</source>
        <translation>%1 (マッパー %2)</translation>
    </message>
    <message>
        <source>Backup CRC: 0x</source>
        <translation>バックアップの CRC: 0x</translation>
    </message>
    <message>
        <source>FM-PAC backup (*.pac)</source>
        <translation>FM-PAC バックアップ (*.pac)</translation>
    </message>
    <message>
        <source>Mapper: %1 (the bank registers its code writes switch no banks)</source>
        <translation>マッパー: %1 (コードが書き込むバンクレジスタはバンクを切り替えません)</translation>
    </message>
    <message>
        <source>The cartridge&apos;s code writes to the bank registers %1; which mapper it has is not clear.</source>
        <translation>カートリッジのコードはバンクレジスタ %1 に書き込みます。どのマッパーかははっきりしません。</translation>
    </message>
    <message>
        <source>The file&apos;s last two bytes are the FM-PAC&apos;s key (0x4D 0x69), which shows its RAM: they are not written.</source>
        <translation>ファイルの最後の2バイトは FM-PAC のRAMを見せるキー (0x4D 0x69) です。この2バイトは書き込みません。</translation>
    </message>
    <message>
        <source>The save RAM could not be disabled again.</source>
        <translation>セーブRAMを再び無効にできませんでした。</translation>
    </message>
    <message>
        <source>The save file starts with the header &quot;%1&quot; but has %2 bytes; a save with that header has %3 bytes.</source>
        <translation>セーブファイルはヘッダー「%1」で始まりますが %2 バイトです。このヘッダーのセーブは %3 バイトです。</translation>
    </message>
    <message>
        <source>Warning: the cartridge goes on past the %1 bytes read, and its code switches banks with mapper %2. Dump again with a larger ROM SIZE and that mapper.</source>
        <translation>警告: カートリッジは読み出した %1 バイトの先に続き、コードはマッパー %2 でバンクを切り替えます。より大きな ROM SIZE とそのマッパーでダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: the cartridge&apos;s code switches banks with mapper %1, which the %2 bytes read did not use: it is %3 bytes. Dump again with ROM SIZE set to %3 and that mapper.</source>
        <translation>警告: カートリッジのコードはマッパー %1 でバンクを切り替えますが、読み出した %2 バイトはそれを使っていません。カートリッジは %3 バイトです。ROM SIZE を %3 にし、そのマッパーでダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: the image is %1 from 0x%2 to its end: dump again with ROM SIZE set to %3, or the cartridge needs a mapper.</source>
        <translation>警告: イメージは 0x%2 から末尾まで %1 です。ROM SIZE を %3 にしてダンプし直すか、カートリッジにはマッパーが必要です。</translation>
    </message>
    <message>
        <source>Warning: the image is %1 from 0x%2 to its end: the cartridge is smaller than the ROM SIZE chosen, or needs a mapper.</source>
        <translation>警告: イメージは 0x%2 から末尾まで %1 です。カートリッジは選んだ ROM SIZE より小さいか、マッパーが必要です。</translation>
    </message>
    <message>
        <source>Warning: the image repeats after %1 bytes. Dump again with ROM SIZE set to %2, the smallest that holds them.</source>
        <translation>警告: イメージは %1 バイトごとに繰り返しています。それを収める最小の ROM SIZE %2 でダンプし直してください。</translation>
    </message>
    <message>
        <source>Warning: the image repeats after %1 bytes: the cartridge is smaller than every ROM SIZE of the list.</source>
        <translation>警告: イメージは %1 バイトごとに繰り返しています。カートリッジは一覧のどの ROM SIZE よりも小さいです。</translation>
    </message>
    <message>
        <source>Wrote %1: %2 bytes differed; both read-backs equal the file.</source>
        <translation>%1 を書き込みました: %2 バイトが異なっていました。2回の読み返しはどちらもファイルと一致します。</translation>
    </message>
    <message>
        <source>the %1 file, once in each bank</source>
        <translation>%1 のファイルを各バンクに1回</translation>
    </message>
    <message>
        <source>the %1 file, shown %2 times in each bank</source>
        <translation>%1 のファイルを各バンクに %2 回</translation>
    </message>
    <message>
        <source>the %1 file, shown twice in each bank</source>
        <translation>%1 のファイルを各バンクに2回</translation>
    </message>
</context>
<context>
    <name>WriteStage</name>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Write test</source>
        <translation>書き込みテスト</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>Read-back</source>
        <translation>読み返し</translation>
    </message>
    <message>
        <source>Putting the backup back</source>
        <translation>バックアップを書き戻し中</translation>
    </message>
</context>
<context>
    <name>gbcThreadDump</name>
    <message>
        <source>Unknown MMC type %1: no read routine for it.</source>
        <translation>不明なMMCタイプ %1: 読み出しルーチンがありません。</translation>
    </message>
</context>
<context>
    <name>sfcThreadDump</name>
    <message>
        <source>The 96M ROM board cannot be read: this client has no read routine for it.</source>
        <translation>96M ROM ボードは読み出せません: このクライアントにはその読み出しルーチンがありません。</translation>
    </message>
    <message>
        <source>Unknow mapper:</source>
        <translation>不明なマッパー:</translation>
    </message>
</context>
</TS>
