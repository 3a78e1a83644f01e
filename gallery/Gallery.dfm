// The gallery's form: the component set at work. Every control's events go
// to the form's Control* handlers, which tell them in StatusLine.
object GalleryForm: TGalleryForm
  Left = 40
  Top = 40
  Width = 440
  Height = 300
  BorderStyle = bsSingle
  Caption = 'Zelvano ギャラリー / Gallery'
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = []
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object TitleJa: TGalleryLabel
    Left = 12
    Top = 8
    Width = 416
    Height = 16
    Caption = 'コンポーネント・ギャラリー'
  end
  object TitleEn: TGalleryLabel
    Left = 12
    Top = 26
    Width = 416
    Height = 16
    Caption = 'The component gallery'
  end
  // Region-shaped buttons: each picture's outline is the button's shape.
  object RgnBtnHeading: TGalleryLabel
    Left = 12
    Top = 48
    Width = 416
    Height = 16
    Caption = '領域ボタン TRgnBtn / Region-shaped buttons'
  end
  object RoundBtn: TRgnBtn
    Left = 16
    Top = 72
    Width = 56
    Height = 56
    Cursor = crHandPoint
    OnClick = ControlClick
    Glyph1.Data = {file 'RoundNormal.bmp'}
    Glyph2.Data = {file 'RoundPressed.bmp'}
    Glyph3.Data = {file 'RoundDisabled.bmp'}
    OnMouseDown = ControlMouseDown
    RgnData = {file 'RoundNormal.rgn'}
  end
  object StarBtn: TRgnBtn
    Left = 104
    Top = 68
    Width = 64
    Height = 62
    Cursor = crHandPoint
    OnClick = ControlClick
    Glyph1.Data = {file 'StarNormal.bmp'}
    Glyph2.Data = {file 'StarPressed.bmp'}
    Glyph3.Data = {file 'StarDisabled.bmp'}
    OnMouseDown = ControlMouseDown
    RgnData = {file 'StarNormal.rgn'}
  end
  object DiamondBtn: TRgnBtn
    Left = 200
    Top = 76
    Width = 72
    Height = 48
    Cursor = crHandPoint
    OnClick = FrameSwitchClick
    Glyph1.Data = {file 'DiamondNormal.bmp'}
    Glyph2.Data = {file 'DiamondPressed.bmp'}
    Glyph3.Data = {file 'DiamondDisabled.bmp'}
    OnMouseDown = ControlMouseDown
    RgnData = {file 'DiamondNormal.rgn'}
  end
  object DisabledStarBtn: TRgnBtn
    Left = 304
    Top = 68
    Width = 64
    Height = 62
    Cursor = crHandPoint
    Enabled = False
    OnClick = ControlClick
    Glyph1.Data = {file 'StarNormal.bmp'}
    Glyph2.Data = {file 'StarPressed.bmp'}
    Glyph3.Data = {file 'StarDisabled.bmp'}
    OnMouseDown = ControlMouseDown
    RgnData = {file 'StarNormal.rgn'}
  end
  object RoundCaption: TGalleryLabel
    Left = 16
    Top = 136
    Width = 80
    Height = 16
    Caption = '丸 / Round'
  end
  object StarCaption: TGalleryLabel
    Left = 104
    Top = 136
    Width = 80
    Height = 16
    Caption = '星 / Star'
  end
  object DiamondCaption: TGalleryLabel
    Left = 200
    Top = 136
    Width = 96
    Height = 16
    Caption = 'ひし形 / Diamond'
  end
  object DisabledCaption: TGalleryLabel
    Left = 304
    Top = 136
    Width = 112
    Height = 16
    Caption = '無効 / Disabled'
  end
  object FrameSwitchNote: TGalleryLabel
    Left = 12
    Top = 160
    Width = 416
    Height = 16
    Caption = 'ひし形を押すと右の窓の形が変わります'
  end
  object FrameSwitchNoteEn: TGalleryLabel
    Left = 12
    Top = 178
    Width = 416
    Height = 16
    Caption = 'The diamond switches the shape of the window at the right'
  end
  // Shine speed buttons (TShineSpeedButton) go below this line, between
  // Top = 200 and the status line, with OnClick = ControlClick,
  // OnMouseEnter = ControlMouseEnter and OnMouseLeave = ControlMouseLeave.
  object StatusLine: TGalleryLabel
    Left = 12
    Top = 252
    Width = 416
    Height = 16
    Caption = 'ボタンにマウスを乗せて押してください / Hover over a button and press it'
  end
end
