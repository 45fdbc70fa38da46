#pragma once

#include <QMap>
#include <QString>

/// The publisher's values, named as in cmake/Settings.cmake.
using BuildSettings = QMap<QString, QString>;

/// The values that this program was built with.
BuildSettings compiledSettings();
