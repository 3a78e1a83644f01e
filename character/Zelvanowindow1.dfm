object Form1: TForm1
  Left = 20
  Top = 20
  Width = 189
  Height = 271
  Caption = 'Zelvano-Player'
  Color = clBtnFace
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'ＭＳ Ｐゴシック'
  Font.Style = []
  FormStyle = fsStayOnTop
  HorzScrollBar.Visible = False
  VertScrollBar.Visible = False
  OldCreateOrder = False
  PopupMenu = PopupMenu1
  OnKeyDown = FormKeyDown
  OnKeyUp = FormKeyUp
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 12
  object Rgn1: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn1.bmp'}
    RgnData = {file 'Rgn1.rgn'}
  end
  object Rgn2: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn2.bmp'}
    RgnData = {file 'Rgn2.rgn'}
  end
  object Rgn3: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn3.bmp'}
    RgnData = {file 'Rgn3.rgn'}
  end
  object Rgn4: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn4.bmp'}
    RgnData = {file 'Rgn4.rgn'}
  end
  object Rgn5: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn5.bmp'}
    RgnData = {file 'Rgn5.rgn'}
  end
  object Rgn6: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn6.bmp'}
    RgnData = {file 'Rgn6.rgn'}
  end
  object Rgn7: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn7.bmp'}
    RgnData = {file 'Rgn7.rgn'}
  end
  object Rgn8: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn8.bmp'}
    RgnData = {file 'Rgn8.rgn'}
  end
  object Rgn9: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn9.bmp'}
    RgnData = {file 'Rgn9.rgn'}
  end
  object Rgn10: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn10.bmp'}
    RgnData = {file 'Rgn10.rgn'}
  end
  object Rgn11: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn11.bmp'}
    RgnData = {file 'Rgn11.rgn'}
  end
  object Rgn12: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn12.bmp'}
    RgnData = {file 'Rgn12.rgn'}
  end
  object Rgn13: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn13.bmp'}
    RgnData = {file 'Rgn13.rgn'}
  end
  object Rgn14: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn14.bmp'}
    RgnData = {file 'Rgn14.rgn'}
  end
  object Rgn15: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn15.bmp'}
    RgnData = {file 'Rgn15.rgn'}
  end
  object Rgn16: TRgn
    Left = 0
    Top = 0
    Width = 165
    Height = 231
    Cursor = crHandPoint
    OnClick = N1Click
    RgnBitmap.Data = {file 'Rgn16.bmp'}
    RgnData = {file 'Rgn16.rgn'}
  end
  object MediaPlayer1: TMediaPlayer
    Left = 104
    Top = 0
    Width = 29
    Height = 30
    ColoredButtons = []
    VisibleButtons = [btPlay]
    AutoEnable = False
    Visible = False
    TabOrder = 0
  end
  object RgnList1: TRgnList
  end
  object Timer1: TTimer
    Interval = 100
    OnTimer = Timer1Timer
  end
  object OpenDialog1: TOpenDialog
    Filter = 'サウンドファイル (すべての種類)|*.cda;*.mid;*.rmi;*.midi;*.asf;*.wm;*.wma;*.wmv;*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.mp3|CDオーディオトラック (*.cda)|*.cda|MIDIファイル (*.mid;*.rmi;*.midi)|*.mid;*.rmi;*.midi|WindowsMediaファイル (*.asf;*.wm;*.wma;*.wmv)|*.asf;*.wm;*.wma;*.wmv|オーディオファイル (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|MP3ファイル (*.mp3)|*.mp3'
    Title = 'ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！'
  end
  object PopupMenu1: TPopupMenu
    object N1: TMenuItem
      Caption = 'サウンドチェンジ(&O)...'
      OnClick = N1Click
    end
    object N7: TMenuItem
      Caption = '-'
    end
    object N2: TMenuItem
      Caption = 'キーボードで操作(&K)'
      Checked = True
      OnClick = N2Click
    end
    object N6: TMenuItem
      Caption = 'マウスで操作(&M)'
      OnClick = N6Click
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object N5: TMenuItem
      Caption = 'インフォメーション(&I)...'
      OnClick = N5Click
    end
    object N4: TMenuItem
      Caption = '-'
    end
    object Exit1: TMenuItem
      Caption = '終了する(&X)'
      OnClick = Exit1Click
    end
  end
end
