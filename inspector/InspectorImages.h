#pragma once
// The inspector's images, drawn at start-up: the plus and minus signs before rows with
// sub-rows, and the four looks of a boolean value's check box.
class TImageList;

// 9 x 9: 0 plus, 1 minus.
void FillPropImages(TImageList& list);
// 21 x 15, a 13 x 13 box at x 1..13, y 2..14: 0 raised empty, 1 raised ticked, 2 sunken
// empty, 3 sunken ticked. Outside the box the images are transparent.
void FillBooleanImages(TImageList& list);
