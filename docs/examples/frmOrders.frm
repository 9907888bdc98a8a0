VERSION 5.00
Object = "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCTL.OCX"
Begin VB.Form frmOrders 
   Caption         =   "Orders"
   ClientHeight    =   4200
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6000
   LinkTopic       =   "Form1"
   ScaleHeight     =   4200
   ScaleWidth      =   6000
   StartUpPosition =   3  'Windows Default
   Begin MSComctlLib.StatusBar sbrOrders 
      Align           =   2  'Align Bottom
      Height          =   300
      Left            =   0
      TabIndex        =   6
      Top             =   3900
      Width           =   6000
      _ExtentX        =   10583
      _ExtentY        =   529
      _Version        =   393216
      BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628} 
         NumPanels       =   1
         BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628} 
         EndProperty
      EndProperty
   End
   Begin VB.PictureBox picTotals 
      BorderStyle     =   0  'None
      Height          =   900
      Left            =   3240
      ScaleHeight     =   60
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   160
      TabIndex        =   4
      Top             =   2760
      Width           =   2400
      Begin VB.Label lblTotal 
         Caption         =   "Total: 0,00 €"
         Height          =   20
         Left            =   8
         TabIndex        =   5
         Top             =   8
         Width           =   144
      End
   End
   Begin VB.Frame fraShipping 
      Caption         =   "Shipping"
      Height          =   1695
      Left            =   240
      TabIndex        =   1
      Top             =   960
      Width           =   2775
      Begin VB.OptionButton optShipping 
         Caption         =   "Express"
         Height          =   255
         Index           =   1
         Left            =   240
         TabIndex        =   3
         Top             =   840
         Width           =   2295
      End
      Begin VB.OptionButton optShipping 
         Caption         =   "Standard"
         Height          =   255
         Index           =   0
         Left            =   240
         TabIndex        =   2
         Top             =   360
         Value           =   -1  'True
         Width           =   2295
      End
   End
   Begin VB.TextBox txtCustomer 
      BeginProperty Font 
         Name            =   "Arial"
         Size            =   12
         Charset         =   0
         Weight          =   700
         Underline       =   0   'False
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
      Height          =   420
      Left            =   240
      TabIndex        =   0
      Text            =   "Customer ""A"""
      Top             =   240
      Width           =   5415
   End
   Begin VB.Line linRule 
      X1              =   240
      X2              =   5640
      Y1              =   2880
      Y2              =   2880
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Attribute VB_Name = "frmOrders"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub mnuFileExit_Click()
   Unload Me
End Sub
