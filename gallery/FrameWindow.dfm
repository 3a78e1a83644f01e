// The gallery's small window, shaped by its frame list from one of two frames.
object FrameWindow: TForm
  Left = 480
  Top = 40
  Width = 120
  Height = 96
  BorderStyle = bsNone
  Caption = 'Zelvano ギャラリー: 窓 / window'
  Color = clBtnFace
  PixelsPerInch = 96
  TextHeight = 12
  object FrameRound: TRgn
    Left = 0
    Top = 0
    Width = 120
    Height = 96
    RgnBitmap.Data = {file 'FrameRound.bmp'}
    RgnData = {file 'FrameRound.rgn'}
  end
  object FrameHeart: TRgn
    Left = 0
    Top = 0
    Width = 120
    Height = 96
    RgnBitmap.Data = {file 'FrameHeart.bmp'}
    RgnData = {file 'FrameHeart.rgn'}
  end
  object FrameList: TRgnList
  end
end
