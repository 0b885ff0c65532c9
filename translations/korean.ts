<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
</context>
</TS>
