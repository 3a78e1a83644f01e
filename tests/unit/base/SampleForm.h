/*
 * Holds one description that exercises nested objects, references to later components, events,
 * sets and binary values, shared by the tests that read and write component trees.
 */
#pragma once
// A description in the writer's own layout: reading then writing it gives it back.
#include <string_view>

// Compared character for character with the writer's output, so indentation, property order, hex
// line breaks and the final line break all count. The tests also repeat its names, values and
// bytes, and must change along with it.
inline constexpr std::string_view SampleForm = R"(object Form1: TTestForm
  Left = 20
  Top = 20
  Width = 240
  Height = 180
  Caption = 'Zelvano-Player'
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clBtnFace
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = [fsBold, fsItalic]
  PopupMenu = PopupMenu1
  BorderStyle = bsNone
  FormStyle = fsStayOnTop
  PixelsPerInch = 96
  OnShow = FormShow
  OnKeyDown = FormKeyDown
  object Rgn1: TTestRgn
    Left = 0
    Top = 0
    Cursor = crHandPoint
    Visible = False
    Font.Height = -11
    Font.Name = 'Tahoma'
    PopupMenu = PopupMenu1
    OnClick = N1Click
    OnMouseDown = Rgn1MouseDown
    VisibleButtons = [btPlay]
    ColoredButtons = []
    RgnBitmap.Data = {
      424D0600000000000000}
    RgnData = {
      200000000100000002000000300000000000000000000000140000001E000000
      0A0B0C0D}
  end
  object Timer1: TTestTimer
    Interval = 50
    OnTimer = Timer1Timer
  end
  object PopupMenu1: TTestMenu
    object N1: TTestMenuItem
      Caption = 'サウンドチェンジ(&O)...'
      OnClick = N1Click
    end
    object N2: TTestMenuItem
      Tag = 2
      Caption = '終了(&X)'
    end
  end
end
)";
