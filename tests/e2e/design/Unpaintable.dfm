object F: TForm
  Left = 100
  Top = 80
  Width = 200
  Height = 100
  Caption = 'Unpaintable'
  Color = clBlue
  object Huge: TShineSpeedButton
    Width = 16384
    Height = 16384
  end
  object Small: TShineSpeedButton
    Left = 120
    Top = 50
    Width = 60
    Height = 30
    Caption = 'Small'
  end
end
