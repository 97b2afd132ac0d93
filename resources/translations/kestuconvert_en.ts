<?xml version="1.0" encoding="utf-8"?>
<!-- The English plural forms of the texts with a count: English needs no other translation.
     SPDX-FileCopyrightText: 2026 The KestuConvert developers
     SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>kestu::OptionsDialog</name>
    <message numerus="yes">
        <source>%n days</source>
        <comment>the number of days after which the rates are updated</comment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
</TS>
