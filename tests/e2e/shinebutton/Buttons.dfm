object ButtonsForm: TForm
  Left = 120
  Top = 90
  Width = 320
  Height = 80
  Caption = 'Shine buttons'
  BorderStyle = bsNone
  object B1: TShineSpeedButton
    Left = 10
    Top = 10
    Width = 60
    Height = 30
    GroupIndex = 1
    Caption = 'One'
    OnClick = B1Click
  end
  object B2: TShineSpeedButton
    Left = 80
    Top = 10
    Width = 60
    Height = 30
    GroupIndex = 1
    Down = True
    Caption = '&Open'
    OnDblClick = B2DblClick
  end
  object B3: TShineSpeedButton
    Left = 150
    Top = 10
    Width = 60
    Height = 30
    Caption = 'Three'
  end
  object S1: TSpeedButton
    Left = 220
    Top = 10
    Width = 60
    Height = 30
    GroupIndex = 1
    Caption = 'Speed'
  end
  object B4: TShineSpeedButton
    Left = 10
    Top = 45
    Width = 60
    Height = 30
    Caption = '&Quiet'
    Enabled = False
  end
end
