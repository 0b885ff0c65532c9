<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
</TS>
