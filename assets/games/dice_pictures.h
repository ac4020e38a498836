// The dice roller's pictures: the six die faces and the cover over the dice.
#pragma once

#include <QImage>

// A 65 x 65 face showing `value` (1 to 6) black pips, transparent outside.
QImage dieFace(int value);

// The 275 x 200 cover: fanned playing cards and two burning dice on felt.
QImage diceCover();
