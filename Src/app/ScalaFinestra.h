// Every window is drawn at 96 dots per inch and then scaled as a whole (positions,
// sizes, fonts) by the ratio start-up computed.
#pragma once

#include "KoLib.h"

class QWidget;

// Scales W and everything inside it by R.Num / R.Den; nothing when they are equal.
void ScalaFinestra(QWidget *W, TRapportoRes R);
// One length at 96 dots per inch, scaled.
int Scala(int N, TRapportoRes R);
