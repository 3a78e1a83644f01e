#pragma once
// Shared kinds of the control layer: cursors, control styles, messages.
#include "platform/base/TIdentMap.h"
#include "platform/base/TSet.h"
#include "platform/controls/Messages.h"

#include <cstdint>

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSize = -22, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12,
                  crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18,
                  crAppStart = -19, crHelp = -20, crHandPoint = -21, crSizeAll = -22;
const TIdentMap& CursorIdents();

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents
};
using TControlStyle = TSet<TControlStyleItem>;

enum TDragMode { dmManual, dmAutomatic };
const TIdentMap& DragModeIdents();

enum THelpType { htKeyword, htContext };

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
const TIdentMap& HelpTypeIdents();

// Where a control sits in its parent. Stored and read; the controls here lay
// nothing out by it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
const TIdentMap& AlignIdents();

// The parent's edges a control keeps its distance to. Stored and read only.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
const TIdentMap& AnchorIdents();

// Reading order of text. Stored, read and passed on from the parent; text is drawn left to right.
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
const TIdentMap& BiDiModeIdents();
