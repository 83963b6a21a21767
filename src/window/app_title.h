#pragma once

#include <QString>

// The application title: the task bar's name of the program and the title of
// every plain message and of the default error display.
inline const QString kAppTitle = QStringLiteral("Tobrimeer");
