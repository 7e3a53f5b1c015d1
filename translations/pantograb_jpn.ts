<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>情報</translation>
    </message>
    <message>
        <source>Drevik Cartridge Driver/Dumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* zlib </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
  compression library: the CRC-32 of every image

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Qt </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
  application framework, used under the GNU LGPL version 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drevik Cartridge Dumper</source>
        <translation>Drevik カートリッジダンパー</translation>
    </message>
    <message>
        <source>Web site: &lt;a href=&quot;https://www.example.org/&quot;&gt;https://www.example.org/&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support BBS : &lt;a href=&quot;https://forum.example.org/&quot;&gt;https://forum.example.org/&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: &lt;a href=&quot;mailto:support@example.org&quot;&gt;support@example.org&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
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
        <translation>情報</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB Rom (*.gb);;GBC Rom (*.gbc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GBA Rom (*.gba)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Rom (*.sms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSX Rom (*.rom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD Rom (*.md)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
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
</TS>
