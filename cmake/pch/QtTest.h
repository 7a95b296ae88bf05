// Precompiled for the window tests: Qt Test and the widgets the windows are made of.
// Each file still includes what it uses, so it builds the same without this header.
#pragma once
#include "QtWidgets.h"

#include <QtTest>
