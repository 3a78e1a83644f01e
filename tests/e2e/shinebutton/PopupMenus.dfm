object PopupForm: TForm
  Left = 120
  Top = 90
  Width = 320
  Height = 80
  Caption = 'Popup menus'
  BorderStyle = bsNone
  PopupMenu = FormMenu
  object P1: TShineSpeedButton
    Left = 10
    Top = 10
    Width = 60
    Height = 30
    Caption = 'One'
  end
  object P2: TShineSpeedButton
    Left = 80
    Top = 10
    Width = 60
    Height = 30
    Caption = 'Two'
  end
  object R1: TRgnBtn
    Left = 160
    Top = 10
    Width = 56
    Height = 56
    PopupMenu = RgnMenu
    Glyph1.Data = {file 'RoundNormal.bmp'}
    Glyph2.Data = {file 'RoundPressed.bmp'}
    Glyph3.Data = {file 'RoundDisabled.bmp'}
    RgnData = {file 'RoundNormal.rgn'}
  end
  object FormMenu: TPopupMenu
    object FormItem: TMenuItem
      Caption = 'Form item'
    end
  end
  object RgnMenu: TPopupMenu
    object RgnItem: TMenuItem
      Caption = 'Button item'
    end
  end
end
