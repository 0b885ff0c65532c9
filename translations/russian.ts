<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
</TS>
