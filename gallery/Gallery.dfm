// The gallery's form: the component set at work. Every control's events go
// to the form's Control* handlers, which tell them in StatusLine.
object GalleryForm: TGalleryForm
  Left = 40
  Top = 40
  Width = 740
  Height = 532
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
  // Shine speed buttons: each one's events are told in the status line.
  // A button whose face the gallery fixes fixes its captions' colours too,
  // dark on its light faces, so they read in a dark desktop scheme as well.
  object FrameHeading: TGalleryLabel
    Left = 12
    Top = 204
    Width = 716
    Height = 16
    Caption = 'シャインボタン TShineSpeedButton: 枠と面 / frames and faces'
  end
  object FlatFrameBtn: TShineSpeedButton
    Left = 16
    Top = 224
    Width = 112
    Height = 28
    FrameType = ftFlatFrame
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '平ら / Flat'
    OnClick = ControlClick
  end
  object NormalFrameBtn: TShineSpeedButton
    Left = 134
    Top = 224
    Width = 112
    Height = 28
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '普通 / Normal'
    OnClick = ControlClick
  end
  object EnclosedFrameBtn: TShineSpeedButton
    Left = 252
    Top = 224
    Width = 112
    Height = 28
    FrameType = ftEnclosedFrame
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '囲み / Enclosed'
    OnClick = ControlClick
  end
  object PlainFaceBtn: TShineSpeedButton
    Left = 370
    Top = 224
    Width = 112
    Height = 28
    Colors.Color = 13167816
    PressedColors.Color = clWhite
    Font.Color = clBlack
    ActiveFont.Color = clNavy
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '無地 / Plain'
    OnClick = ControlClick
  end
  object GradientBtn: TShineSpeedButton
    Left = 488
    Top = 224
    Width = 112
    Height = 28
    Colors.Color = clWhite
    Colors.GradColor = 16760704
    Colors.Gradation = True
    PressedColors.Color = 16760704
    PressedColors.GradColor = clWhite
    PressedColors.Gradation = True
    Font.Color = clBlack
    ActiveFont.Color = clNavy
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '横グラデ / Gradient'
    OnClick = ControlClick
  end
  object VerticalGradientBtn: TShineSpeedButton
    Left = 606
    Top = 224
    Width = 112
    Height = 28
    Colors.Color = 14745599
    Colors.GradColor = 8438015
    Colors.GradVertical = True
    Colors.Gradation = True
    PressedColors.Color = 8438015
    PressedColors.GradColor = 14745599
    PressedColors.GradVertical = True
    PressedColors.Gradation = True
    Font.Color = clBlack
    ActiveFont.Color = clNavy
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '縦グラデ / Vertical'
    OnClick = ControlClick
  end
  object ActiveHeading: TGalleryLabel
    Left = 12
    Top = 260
    Width = 716
    Height = 16
    Caption = 'ActiveImage: マウスを乗せると絵が光ります / the glyph lights up on hover'
  end
  object ActiveNormalBtn: TShineSpeedButton
    Left = 16
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiNormal
    Glyph.Data = {file 'GlyphStar.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Normal'
    OnClick = ControlClick
  end
  object ActiveXorBtn: TShineSpeedButton
    Left = 106
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiXorLight
    Glyph.Data = {file 'GlyphHeart.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Xor'
    OnClick = ControlClick
  end
  object ActiveHalfBtn: TShineSpeedButton
    Left = 196
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiHalfLight
    Glyph.Data = {file 'GlyphBall.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Half'
    OnClick = ControlClick
  end
  object ActiveQuaterBtn: TShineSpeedButton
    Left = 286
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiQuaterLight
    Glyph.Data = {file 'GlyphDiamond.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Quater'
    OnClick = ControlClick
  end
  object ActiveAddBtn: TShineSpeedButton
    Left = 376
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiAddLight
    Glyph.Data = {file 'GlyphStar.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Add'
    OnClick = ControlClick
  end
  object ActiveFrameBtn: TShineSpeedButton
    Left = 466
    Top = 280
    Width = 84
    Height = 28
    Glyph.Data = {file 'GlyphHeart.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Frame'
    OnClick = ControlClick
  end
  object ActiveFrame2Btn: TShineSpeedButton
    Left = 556
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiFrameLight2
    Glyph.Data = {file 'GlyphBall.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Frame2'
    OnClick = ControlClick
  end
  object ActiveMaskBtn: TShineSpeedButton
    Left = 646
    Top = 280
    Width = 84
    Height = 28
    ActiveImage = aiMaskLight
    Glyph.Data = {file 'GlyphDiamond.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Mask'
    OnClick = ControlClick
  end
  object DisabledHeading: TGalleryLabel
    Left = 12
    Top = 316
    Width = 716
    Height = 16
    Caption = 'DisabledImage: 使えないボタン / disabled buttons'
  end
  object DisabledDefaultBtn: TShineSpeedButton
    Left = 16
    Top = 336
    Width = 100
    Height = 28
    Glyph.Data = {file 'GlyphStar.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Default'
    Enabled = False
    OnClick = ControlClick
  end
  object DisabledGrayscaleBtn: TShineSpeedButton
    Left = 122
    Top = 336
    Width = 100
    Height = 28
    DisabledImage = diGrayscale
    Glyph.Data = {file 'GlyphHeart.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Grayscale'
    Enabled = False
    OnClick = ControlClick
  end
  object DisabledHalfBtn: TShineSpeedButton
    Left = 228
    Top = 336
    Width = 100
    Height = 28
    DisabledImage = diAlphaHalfTrans
    Glyph.Data = {file 'GlyphBall.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Half'
    Enabled = False
    OnClick = ControlClick
  end
  object DisabledQuaterBtn: TShineSpeedButton
    Left = 334
    Top = 336
    Width = 100
    Height = 28
    DisabledImage = diAlphaQuaterTrans
    Glyph.Data = {file 'GlyphDiamond.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Quater'
    Enabled = False
    OnClick = ControlClick
  end
  object DisabledMaskBtn: TShineSpeedButton
    Left = 440
    Top = 336
    Width = 100
    Height = 28
    DisabledImage = diMaskTrans
    Glyph.Data = {file 'GlyphStar.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = 'Mask'
    Enabled = False
    OnClick = ControlClick
  end
  object DisabledCaptionBtn: TShineSpeedButton
    Left = 546
    Top = 336
    Width = 120
    Height = 28
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '無効(&N) / &No'
    Enabled = False
    OnClick = ControlClick
  end
  object CaptionHeading: TGalleryLabel
    Left = 12
    Top = 372
    Width = 716
    Height = 16
    Caption = '文字: アクセラレータ, 二行, 影, 光 / accelerators, two lines, shadow, highlight'
  end
  object AccelJaBtn: TShineSpeedButton
    Left = 16
    Top = 392
    Width = 96
    Height = 40
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '開く(&K)'
    OnClick = ControlClick
  end
  object AccelEnBtn: TShineSpeedButton
    Left = 120
    Top = 392
    Width = 96
    Height = 40
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '&Save 保存'
    OnClick = ControlClick
  end
  object TwoLineBtn: TShineSpeedButton
    Left = 224
    Top = 392
    Width = 110
    Height = 40
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '二行の文字'#13#10'Two lines'
    OnClick = ControlClick
  end
  object GlyphTopBtn: TShineSpeedButton
    Left = 342
    Top = 392
    Width = 90
    Height = 40
    Layout = blGlyphTop
    Spacing = 2
    Glyph.Data = {file 'GlyphStar.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '上 / Top'
    OnClick = ControlClick
  end
  object ShadowBtn: TShineSpeedButton
    Left = 440
    Top = 392
    Width = 110
    Height = 40
    FontShadow = clGray
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '影 / Shadow'
    OnClick = ControlClick
  end
  object HighlightBtn: TShineSpeedButton
    Left = 558
    Top = 392
    Width = 120
    Height = 40
    Colors.Color = 10526880
    PressedColors.Color = clSilver
    Font.Color = clBlack
    FontHighlight = clWhite
    ActiveFont.Color = clNavy
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '光 / Highlight'
    OnClick = ControlClick
  end
  object GroupHeading: TGalleryLabel
    Left = 12
    Top = 440
    Width = 716
    Height = 16
    Caption = 'グループ: 一つだけ下がる / one down ・ 全部上げられる / AllowAllUp ・ 押したまま / ClickDownHook'
  end
  object OneDownABtn: TShineSpeedButton
    Left = 16
    Top = 460
    Width = 64
    Height = 28
    GroupIndex = 1
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '一 / &1'
    OnClick = ControlClick
  end
  object OneDownBBtn: TShineSpeedButton
    Left = 84
    Top = 460
    Width = 64
    Height = 28
    GroupIndex = 1
    Down = True
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '二 / &2'
    OnClick = ControlClick
  end
  object OneDownSpeedBtn: TSpeedButton
    Left = 152
    Top = 460
    Width = 64
    Height = 28
    GroupIndex = 1
    Caption = '三 / &3'
    OnClick = ControlClick
  end
  object AllUpABtn: TShineSpeedButton
    Left = 240
    Top = 460
    Width = 64
    Height = 28
    GroupIndex = 2
    AllowAllUp = True
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '四 / &4'
    OnClick = ControlClick
  end
  object AllUpBBtn: TShineSpeedButton
    Left = 308
    Top = 460
    Width = 64
    Height = 28
    GroupIndex = 2
    AllowAllUp = True
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '五 / &5'
    OnClick = ControlClick
  end
  object AllUpSpeedBtn: TSpeedButton
    Left = 376
    Top = 460
    Width = 64
    Height = 28
    GroupIndex = 2
    AllowAllUp = True
    Caption = '六 / &6'
    OnClick = ControlClick
  end
  object ClickDownHookBtn: TShineSpeedButton
    Left = 464
    Top = 460
    Width = 200
    Height = 28
    ClickDownHook = True
    Glyph.Data = {file 'GlyphBall.bmp'}
    OnMouseEnter = ControlMouseEnter
    OnMouseLeave = ControlMouseLeave
    Caption = '押したまま / ClickDownHook'
    OnClick = ControlClick
  end
  object StatusLine: TGalleryLabel
    Left = 12
    Top = 504
    Width = 716
    Height = 16
    Caption = 'ボタンにマウスを乗せて押してください / Hover over a button and press it'
  end
end
