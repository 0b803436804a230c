/*
 * Gives the horizontal slider the object name for later lookup.
 */
#include "Regler.h"

TRegler::TRegler(const QString& name, QWidget* parent) : QSlider(Qt::Horizontal, parent) { setObjectName(name); }
