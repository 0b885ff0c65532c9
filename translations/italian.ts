<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LoginScreen</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
</TS>
